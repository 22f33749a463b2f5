#pragma once

// The brand mark: the "OmbryBrand" artwork fitted into a size × size square,
// with the accessible name "ULVENOR OMBRY".

#include <QWidget>

class QGraphicsDropShadowEffect;

class OmbryMark : public QWidget {
    Q_OBJECT
public:
    explicit OmbryMark(int size = 35, QWidget* parent = nullptr);

    int markSize() const { return size_; }

    /// A drop shadow of black at opacity (0 for none), blur radius and
    /// offset down.
    void setShadow(qreal opacity, qreal blurRadius = 5, qreal offsetY = 2);
    qreal shadowOpacity() const { return shadowOpacity_; }

    QSize sizeHint() const override { return {size_, size_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
    qreal shadowOpacity_ = 0;
    QGraphicsDropShadowEffect* shadow_ = nullptr;
};
