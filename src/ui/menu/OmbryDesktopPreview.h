#pragma once

// A small picture of a desktop with the chosen treatment: a backdrop with two
// background windows, the focused window in front, and a "YOUR FOCUS" badge.
// The dark variant renders the live settings (glass blur, fog, tint, grain);
// the light variant is a fixed picture. Light or dark follows the interface
// appearance (ombryIsLight). Repaints whenever the controller, the language
// or the appearance changes.

#include "values/BackdropMode.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

class OmbryController;

class OmbryDesktopPreview : public QWidget {
    Q_OBJECT
public:
    /// Height of the preview; it is as wide as offered.
    static constexpr int previewHeight = 156;

    /// What the backdrop layers of one rendering are.
    struct Backdrop {
        bool light = true;
        /// Blur of the two background windows, 0 for none.
        double blurRadius = 0;
        /// Opacity of the fog in the style's background colour, 0 for none.
        double fogOpacity = 0;
        /// The tint wash with its opacity as alpha, when the mode uses tint.
        std::optional<QColor> tint;
        /// Opacity of the tiled sand grain, 0 for none.
        double grainOpacity = 0;

        bool operator==(const Backdrop&) const = default;
    };

    /// The layers for a frost strength f and a tint strength t in mode (the
    /// dark variant); the light variant ignores the settings.
    static Backdrop backdrop(bool light, BackdropMode mode, double frost, double tintOpacity,
                             const QString& tintHex);

    /// Works on OmbryController::shared().
    explicit OmbryDesktopPreview(QWidget* parent = nullptr);

    /// The layers the preview shows now.
    Backdrop currentBackdrop() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBackdrop(QPainter& painter, const QRectF& area, const Backdrop& layers);
    void paintFocusedWindow(QPainter& painter, const QRectF& area, bool light);
    void paintBadge(QPainter& painter, const QRectF& area, bool light);
    void retranslate();

    QPointer<OmbryController> app_;
    /// The blurred background windows of the last paint, and what they were
    /// made for.
    QImage blurred_;
    double blurredRadius_ = -1;
    QSize blurredSize_;
    qreal blurredRatio_ = 0;
};
