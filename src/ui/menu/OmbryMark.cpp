#include "ui/menu/OmbryMark.h"

#include "ui/theme/OmbrySymbols.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include <cmath>

OmbryMark::OmbryMark(int size, QWidget* parent) : QWidget(parent), m_size(size) {
    setFixedSize(size, size);
    setAccessibleName(QStringLiteral("ULVENOR OMBRY"));
}

void OmbryMark::setShadow(qreal opacity, qreal blurRadius, qreal offsetY) {
    m_shadowOpacity = opacity;
    if (opacity <= 0) {
        setGraphicsEffect(nullptr);
        m_shadow = nullptr;
        return;
    }
    if (m_shadow == nullptr) {
        m_shadow = new QGraphicsDropShadowEffect(this);
        setGraphicsEffect(m_shadow);
    }
    m_shadow->setColor(QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity)));
    m_shadow->setBlurRadius(blurRadius * 2);
    m_shadow->setOffset(0, offsetY);
}

void OmbryMark::paintEvent(QPaintEvent* /*event*/) {
    const qreal dpr = devicePixelRatioF();
    const int pixels = static_cast<int>(std::ceil(m_size * dpr));
    const QPixmap image = ombryImage(QStringLiteral("OmbryBrand"), QSize(pixels, pixels));
    if (image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(0, 0, m_size, m_size), image, QRectF(image.rect()));
}
