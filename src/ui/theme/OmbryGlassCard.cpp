#include "ui/theme/OmbryGlassCard.h"

#include "ui/theme/OmbryLiquidSurface.h"

#include <QVBoxLayout>

#include <cmath>

OmbryGlassCard::OmbryGlassCard(qreal padding, QWidget* parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_padding(padding) {
    const int inset = static_cast<int>(std::lround(padding));
    m_layout->setContentsMargins(inset, inset, inset, inset);
    m_layout->setSpacing(0);
    m_layout->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ombryLiquidSurface(this, cornerRadius);
}

OmbryGlassCard* ombryGlassCard(QWidget* content, qreal padding) {
    auto* card = new OmbryGlassCard(padding);
    if (content != nullptr) {
        card->contentLayout()->addWidget(content);
    }
    return card;
}
