/*
 * Builds a widget whose column layout insets the content and whose glass look comes from a
 * graphics effect, so the card has no paint code of its own.
 */
#include "ui/theme/OmbryGlassCard.h"

#include "ui/theme/OmbryLiquidSurface.h"

#include <QVBoxLayout>

#include <cmath>

OmbryGlassCard::OmbryGlassCard(qreal padding, QWidget* parent)
    : QWidget(parent), layout_(new QVBoxLayout(this)), padding_(padding) {
    // Layout margins are whole pixels: a padding of 12.5 gives 13, while padding() still returns
    // 12.5.
    const int inset = static_cast<int>(std::lround(padding));
    layout_->setContentsMargins(inset, inset, inset, inset);
    layout_->setSpacing(0);
    layout_->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ombryLiquidSurface(this, cornerRadius);
}

OmbryGlassCard* ombryGlassCard(QWidget* content, qreal padding) {
    // Created without a parent, so the caller has to place or delete it.
    auto* card = new OmbryGlassCard(padding);
    if (content != nullptr) {
        card->contentLayout()->addWidget(content);
    }
    return card;
}
