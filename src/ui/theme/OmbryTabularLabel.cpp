/*
 * Measures and paints a line one character at a time, with a shared cell width for digits and the
 * natural advance for the rest. The size hint and the painting use the same measurements, so the
 * space asked for matches the space drawn.
 */
#include "ui/theme/OmbryTabularLabel.h"

#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTextDirection.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// The widest digit of font, ASCII and the interface language's own.
qreal digitCell(const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    // Both sets are measured whatever the text holds, so the cell width depends on font and
    // language, not on the digits shown.
    for (const QString& digits :
         {QStringLiteral("0123456789"), ombryLocalDigits(QStringLiteral("0123456789"))}) {
        for (const QChar digit : digits) {
            widest = std::max(widest, metrics.horizontalAdvance(QString(digit)));
        }
    }
    return widest;
}

} // namespace

OmbryTabularLabel::OmbryTabularLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

qreal OmbryTabularLabel::tabularWidth(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal cell = digitCell(font);
    qreal width = 0;
    for (const QChar c : text) {
        // With a cell of 8 and a colon of 4, "12:34" takes 4 × 8 + 4 = 36, and so does "11:11".
        width += c.isDigit() ? cell : metrics.horizontalAdvance(QString(c));
    }
    return width;
}

QSize OmbryTabularLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    // Rounded up, because a width of 35.2 cut to 35 would clip the last character.
    return {static_cast<int>(std::ceil(tabularWidth(text(), font()))) + margins.left() +
                margins.right(),
            static_cast<int>(std::ceil(ombryLineHeight(font()))) + margins.top() +
                margins.bottom()};
}

QSize OmbryTabularLabel::minimumSizeHint() const {
    return sizeHint();
}

void OmbryTabularLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRectF area = contentsRect();
    const qreal total = tabularWidth(text(), font());
    // In a right-to-left layout this swaps left and right unless the alignment is marked absolute,
    // so the branches below deal with real sides.
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    qreal x = area.left();
    if (horizontal & Qt::AlignRight) {
        // area is a QRectF, whose right() is the true edge; that of a QRect lies one pixel further
        // in.
        x = area.right() - total;
    } else if (horizontal & Qt::AlignHCenter) {
        x = area.center().x() - total / 2;
    }
    const QFontMetricsF metrics(font());
    const qreal cell = digitCell(font());
    // Digits of a time read left to right in every language; the characters
    // go in their written order.
    for (const QChar c : text()) {
        const QString glyph(c);
        const qreal advance = metrics.horizontalAdvance(glyph);
        const qreal width = c.isDigit() ? cell : advance;
        // Centres vertically as well, so the vertical part of the label's alignment has no effect.
        painter.drawText(QRectF(x, area.top(), width, area.height()),
                         Qt::AlignCenter | Qt::TextSingleLine, glyph);
        x += width;
    }
}
