#include "ui/menu/OmbrySymbolLabel.h"

#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbrySymbols.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

OmbrySymbolLabel::OmbrySymbolLabel(const QString& symbol, const QFont& font, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_icon(new QLabel(this)), m_text(new QLabel(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_text, 1);
    setFont(font);
    m_text->setFont(font);
    m_icon->setFont(font);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_text->setMinimumWidth(0);
    m_color = palette().color(QPalette::WindowText);
    renderSymbol();
}

void OmbrySymbolLabel::setSymbol(const QString& symbol) {
    if (symbol != m_symbol) {
        m_symbol = symbol;
        renderSymbol();
    }
}

QString OmbrySymbolLabel::text() const {
    return m_fullText;
}

void OmbrySymbolLabel::setText(const QString& text) {
    if (text != m_fullText) {
        m_fullText = text;
        updateElision();
    }
}

void OmbrySymbolLabel::setColor(const QColor& color) {
    if (color == m_color) {
        return;
    }
    m_color = color;
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, color);
    m_text->setPalette(palette);
    renderSymbol();
}

void OmbrySymbolLabel::setMaximumLines(int lines) {
    m_maxLines = std::max(1, lines);
    m_text->setWordWrap(m_maxLines > 1);
    updateElision();
}

void OmbrySymbolLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateElision();
}

void OmbrySymbolLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_text->setFont(font());
        renderSymbol();
        updateElision();
    }
}

void OmbrySymbolLabel::renderSymbol() {
    const QFontMetricsF metrics(font());
    const qreal side = std::ceil(metrics.height() * 0.92);
    m_icon->setFixedSize(static_cast<int>(side), static_cast<int>(std::ceil(metrics.height())));
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setPixmap(ombrySymbolPixmap(m_symbol, side * 0.86, m_color, this));
}

void OmbrySymbolLabel::updateElision() {
    const QFontMetricsF metrics(m_text->font());
    const qreal width = m_text->width() > 0 ? m_text->width() : 10000;
    if (m_maxLines == 1) {
        m_text->setText(metrics.elidedText(m_fullText, Qt::ElideRight, width));
        return;
    }
    // Several lines: keep what fits into maxLines lines, eliding the last.
    // Lines are counted as Qt lays them out, with the fonts that really draw
    // the text (a fallback font's taller lines must not cost words).
    const QFont& font = m_text->font();
    if (ombryWrappedLineCount(m_fullText, font, width) <= m_maxLines) {
        m_text->setText(m_fullText);
        return;
    }
    QString shown = m_fullText;
    while (!shown.isEmpty()) {
        shown.chop(1);
        const QString candidate = shown.trimmed() + QChar(0x2026);
        if (ombryWrappedLineCount(candidate, font, width) <= m_maxLines) {
            m_text->setText(candidate);
            return;
        }
    }
    m_text->setText(QString());
}
