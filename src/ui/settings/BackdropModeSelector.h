#pragma once

// The segmented row that picks the backdrop mode: one segment per mode in
// declaration order on a glass surface (radius 11) outlined in the palette's
// stroke. The current segment sits on a rounded fill of the palette's
// selected colour and has a semibold label; the others a medium one.

#include "values/BackdropMode.h"

#include <QList>
#include <QWidget>

class QAbstractButton;

class BackdropModeSelector : public QWidget {
    Q_OBJECT
public:
    /// Segment text size and height: 11.5 / 30 compact, 12.5 / 34 full.
    explicit BackdropModeSelector(bool compact, QWidget* parent = nullptr);

    BackdropMode current() const { return current_; }
    /// Marks mode as the current segment (no report).
    void setCurrent(BackdropMode mode);

    /// The segment of mode.
    QAbstractButton* segment(BackdropMode mode) const;

    /// Renews the labels and accessible texts in the interface language.
    void retranslate();

signals:
    /// The user clicked the segment of mode.
    void modeChosen(BackdropMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QAbstractButton*> segments_;
    BackdropMode current_ = BackdropMode::frost;
};
