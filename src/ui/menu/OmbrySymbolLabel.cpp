/*
 * Sets a drawn symbol beside a text and shortens the text to the room it gets. fullText_ keeps the
 * whole string while the inner label holds only what fits, so text() and later resizes work from
 * the unshortened text. A new text, size, font or line limit runs updateElision(); a new symbol,
 * colour or font runs renderSymbol(), because the symbol is a pixmap that has to be drawn again.
 */
#include "ui/menu/OmbrySymbolLabel.h"

#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbrySymbols.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

OmbrySymbolLabel::OmbrySymbolLabel(const QString& symbol, const QFont& font, QWidget* parent)
    : QWidget(parent), symbol_(symbol), icon_(new QLabel(this)), text_(new QLabel(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    row->addWidget(text_, 1);
    // Must follow the creation of both labels: it can trigger changeEvent(), which uses them.
    setFont(font);
    text_->setFont(font);
    icon_->setFont(font);
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    // The text's own width is ignored, so a long text cannot widen the row and is elided instead.
    text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text_->setMinimumWidth(0);
    color_ = palette().color(QPalette::WindowText);
    renderSymbol();
}

void OmbrySymbolLabel::setSymbol(const QString& symbol) {
    if (symbol != symbol_) {
        symbol_ = symbol;
        renderSymbol();
    }
}

QString OmbrySymbolLabel::text() const {
    return fullText_;
}

void OmbrySymbolLabel::setText(const QString& text) {
    if (text != fullText_) {
        fullText_ = text;
        updateElision();
    }
}

void OmbrySymbolLabel::setColor(const QColor& color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, color);
    text_->setPalette(palette);
    renderSymbol();
}

void OmbrySymbolLabel::setMaximumLines(int lines) {
    // Zero and negative values count as one line.
    maxLines_ = std::max(1, lines);
    text_->setWordWrap(maxLines_ > 1);
    updateElision();
}

void OmbrySymbolLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateElision();
}

void OmbrySymbolLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The inner label was given a font of its own, so a new one is handed on explicitly.
        text_->setFont(font());
        renderSymbol();
        updateElision();
    }
}

void OmbrySymbolLabel::renderSymbol() {
    const QFontMetricsF metrics(font());
    // For a font 15 high the side is 13.8 rounded up to 14, the icon box 14 by 15 and the symbol
    // about 12.
    const qreal side = std::ceil(metrics.height() * 0.92);
    icon_->setFixedSize(static_cast<int>(side), static_cast<int>(std::ceil(metrics.height())));
    icon_->setAlignment(Qt::AlignCenter);
    icon_->setPixmap(ombrySymbolPixmap(symbol_, side * 0.86, color_, this));
}

void OmbrySymbolLabel::updateElision() {
    const QFontMetricsF metrics(text_->font());
    // Before a layout has given the label a width, the text is treated as having ample room;
    // resizeEvent() measures again.
    const qreal width = text_->width() > 0 ? text_->width() : 10000;
    if (maxLines_ == 1) {
        text_->setText(metrics.elidedText(fullText_, Qt::ElideRight, width));
        return;
    }
    // Several lines: keep what fits into maxLines lines, eliding the last.
    // Lines are counted as Qt lays them out, with the fonts that really draw
    // the text (a fallback font's taller lines must not cost words).
    const QFont& font = text_->font();
    if (ombryWrappedLineCount(fullText_, font, width) <= maxLines_) {
        text_->setText(fullText_);
        return;
    }
    QString shown = fullText_;
    // Drops one character at a time and retries with an ellipsis; trimming avoids a gap before it,
    // so "one two " becomes "one two…". The last attempt is the ellipsis alone.
    while (!shown.isEmpty()) {
        shown.chop(1);
        const QString candidate = shown.trimmed() + QChar(0x2026);
        if (ombryWrappedLineCount(candidate, font, width) <= maxLines_) {
            text_->setText(candidate);
            return;
        }
    }
    // Reached when not even the ellipsis fits the line limit.
    text_->setText(QString());
}
