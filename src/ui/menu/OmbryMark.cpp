/*
 * Draws the brand image scaled into a fixed square and manages an optional drop shadow.
 */
#include "ui/menu/OmbryMark.h"

#include "ui/theme/OmbrySymbols.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include <cmath>

OmbryMark::OmbryMark(int size, QWidget* parent) : QWidget(parent), size_(size) {
    setFixedSize(size, size);
    setAccessibleName(QStringLiteral("ULVENOR OMBRY"));
}

void OmbryMark::setShadow(qreal opacity, qreal blurRadius, qreal offsetY) {
    shadowOpacity_ = opacity;
    // Removing the effect makes Qt delete it, so shadow_ is cleared too; otherwise the next call
    // would use a dangling pointer.
    if (opacity <= 0) {
        setGraphicsEffect(nullptr);
        shadow_ = nullptr;
        return;
    }
    if (shadow_ == nullptr) {
        shadow_ = new QGraphicsDropShadowEffect(this);
        setGraphicsEffect(shadow_);
    }
    shadow_->setColor(QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity)));
    // The radius is doubled on its way to Qt: the default 5 gives a blur of 10.
    shadow_->setBlurRadius(blurRadius * 2);
    shadow_->setOffset(0, offsetY);
}

void OmbryMark::paintEvent(QPaintEvent* /*event*/) {
    const qreal dpr = devicePixelRatioF();
    // The image is requested in device pixels, rounded up: size 35 at a ratio of 1.5 gives 52.5,
    // so 53.
    const int pixels = static_cast<int>(std::ceil(size_ * dpr));
    const QPixmap image = ombryImage(QStringLiteral("OmbryBrand"), QSize(pixels, pixels));
    if (image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(0, 0, size_, size_), image, QRectF(image.rect()));
}
