#pragma once

// A padded card on the glass surface (corner radius 17) that fills the width
// offered to it, with its content aligned to the leading edge.

#include <QWidget>

class QVBoxLayout;

class OmbryGlassCard : public QWidget {
    Q_OBJECT
public:
    /// Corner radius of every card.
    static constexpr qreal cornerRadius = 17;

    /// An empty card whose content is inset by padding (16 when not given) on
    /// all four edges. Add the content to contentLayout().
    explicit OmbryGlassCard(qreal padding = 16, QWidget* parent = nullptr);

    /// The column holding the content (spacing 0 unless changed).
    QVBoxLayout* contentLayout() const { return layout_; }

    qreal padding() const { return padding_; }

private:
    QVBoxLayout* layout_;
    qreal padding_;
};

/// Puts content into a new card with padding and returns the card.
OmbryGlassCard* ombryGlassCard(QWidget* content, qreal padding = 16);
