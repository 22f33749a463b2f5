#pragma once

// A label whose digits stand in cells of one width, so a running clock does
// not shift as its digits change. A monospaced font gives that only for the
// digits it has: the Devanagari and Urdu digits of a clock come from the
// script's proportional font. Every digit is centred in a cell as wide as the
// widest digit of the font, local digits included; other characters keep
// their own width. One line, plain text.

#include <QLabel>

class OmbryTabularLabel : public QLabel {
    Q_OBJECT
public:
    explicit OmbryTabularLabel(QWidget* parent = nullptr);

    /// The width text takes in font with its digits in equal cells.
    static qreal tabularWidth(const QString& text, const QFont& font);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
