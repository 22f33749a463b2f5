#pragma once

// An on/off switch: a capsule track with a round knob, tinted when on.

#include <QAbstractButton>
#include <QColor>

class QVariantAnimation;

class OmbrySwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit OmbrySwitch(QWidget* parent = nullptr);

    /// The track colour when on.
    QColor tint() const { return tint_; }
    void setTint(const QColor& tint);

    /// Colours of the track when off and of the knob.
    void setOffColors(const QColor& track, const QColor& knob);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    QColor tint_;
    QColor offTrack_;
    QColor knob_;
    qreal position_ = 0;
    QVariantAnimation* animation_;
};
