/*
 * Drives one backdrop in either of two ways, chosen by its kind for life. A stationary one shows
 * its own toplevel and sends the shell the window to stay below, the blur strength and the screen
 * rectangle. A compatibility one paints a picture, saves it as a file and sends the shell its path
 * with the rectangles to blur. Style, holes and order are kept as state, so that a change repeats
 * only the request it affects and extensionAppeared() can send everything again. After close() the
 * calls that order, style or cut holes do nothing.
 */
#include "platform/wayland/GnomeOverlayWindow.h"

#include "platform/desktop/LayerPainter.h"
#include "platform/wayland/BackdropPainter.h"
#include "platform/wayland/GnomeShellBridge.h"
#include "platform/wayland/GnomeShellLayout.h"
#include "platform/wayland/WaylandConnection.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cmath>

namespace {

/// Where the compatibility pictures are written for the shell to read:
/// the user's runtime folder, which only the user can read.
QString pictureFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) {
        base = QDir::tempPath();
    }
    const QString folder = base + QStringLiteral("/ulvenor-ombry");
    // Results are not checked here: a folder that cannot be made shows up as a failed save in
    // paintPicture().
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

} // namespace

// Members are built in the order they are declared, so appId_ and title_ must stay declared before
// toplevel_, which is built from them. Only a stationary backdrop keeps its title.
GnomeOverlayWindow::GnomeOverlayWindow(WaylandConnection& connection, GnomeShellBridge& bridge,
                                       OverlayWindowKind kind, const QRectF& screenFrame,
                                       const QRect& layoutRect, const QString& title, qint64 number,
                                       OwnWindows ownWindows)
    : connection_(connection), bridge_(bridge), kind_(kind), frame_(screenFrame),
      layoutRect_(layoutRect), title_(kind == OverlayWindowKind::stationary ? title : QString()),
      number_(number), appId_(GnomeShellLayout::backdropAppId(number)),
      ownWindows_(std::move(ownWindows)), toplevel_(connection, appId_, title_, layoutRect.size(),
                                                    WaylandBackdropToplevel::Blur::byDesktop) {}

GnomeOverlayWindow::~GnomeOverlayWindow() {
    close();
}

// --- Stationary: a toplevel the shell keeps below the locked window ---

double GnomeOverlayWindow::blurSigma() const {
    if (!style_ || !LayerPainter::glassVisible(*style_)) {
        return 0;
    }
    // Each halving doubles the radius the materials blur with.
    const LayerPainter::BlurStrength strength = LayerPainter::blurStrength(style_->glassMaterial);
    // Three times two to the power of halvings, times the root of passes, capped at 60: 2 halvings
    // and 4 passes give 3 * 4 * 2 = 24, while 4 halvings and 4 passes would give 96 and are cut to
    // 60.
    return std::min(60.0, 3.0 * std::pow(2.0, strength.halvings) * std::sqrt(strength.passes));
}

void GnomeOverlayWindow::sendBackdrop() {
    // Remembered so that applyStyle() can tell whether a new style changes the blur; other style
    // changes need only the toplevel.
    sentSigma_ = blurSigma();
    bridge_.setBackdrop(appId_, static_cast<quint64>(below_), *sentSigma_, layoutRect_);
}

// --- Compatibility: a picture the shell shows above every window ---

void GnomeOverlayWindow::paintPicture() {
    // Callers need not check first: a call while hidden or before the first style does nothing,
    // and the stored state is painted when the window is next shown.
    if (!visible_ || !style_ || layoutRect_.isEmpty()) {
        return;
    }
    QImage image(layoutRect_.size(), QImage::Format_RGBA8888_Premultiplied);
    const double sx = frame_.width() > 0 ? layoutRect_.width() / frame_.width() : 1.0;
    const double sy = frame_.height() > 0 ? layoutRect_.height() / frame_.height() : 1.0;
    QList<QRectF> holes;
    for (const QRectF& h : std::as_const(holes_)) {
        // Holes count y up from the bottom of the frame, the image down from its top. In a frame
        // 1000 high at scale 1, a hole at y 100 with height 200 starts at 1000 - 100 - 200 = 700.
        holes.append(QRectF(h.x() * sx, (frame_.height() - h.y() - h.height()) * sy, h.width() * sx,
                            h.height() * sy));
    }
    QList<QRectF> clear;
    if (ownWindows_) {
        // Kept for ownWindowsChanged(), which repaints only when the list differs from the one
        // painted.
        lastOwn_ = ownWindows_();
        for (const QRect& own : std::as_const(lastOwn_)) {
            // Layout coordinates become image coordinates by taking off the screen's own corner.
            clear.append(QRectF(own.translated(-layoutRect_.topLeft())));
        }
    }
    // The shell blurs behind the glass rectangles; the picture lays the
    // material's wash, the mist, the tint and the grain over that blur.
    const double sigma = bridge_.overlayBlurs() ? blurSigma() : 0.0;
    BackdropPainter::paint(image, *style_, holes, cornerRadius_ * std::min(sx, sy), clear,
                           sigma > 0 ? BackdropPainter::Glass::overCompositorBlur
                                     : BackdropPainter::Glass::flatSheet);
    const QList<QRect> glass =
        sigma > 0 ? BackdropPainter::glassRects(image.size(), holes, clear) : QList<QRect>();
    // Three files in turn: the shell may still be reading the one before.
    pictureIndex_ = (pictureIndex_ + 1) % 3;
    const QString path =
        pictureFolder() + QStringLiteral("/overlay-%1-%2.png").arg(number_).arg(pictureIndex_);
    // Uncompressed: written and read in a few milliseconds.
    if (!image.convertToFormat(QImage::Format_RGBA8888).save(path, "PNG", 100)) {
        // The shell is not told of a file that could not be written, and the next attempt takes
        // the next name.
        return;
    }
    bridge_.setOverlay(appId_, path, layoutRect_.x(), layoutRect_.y(), sigma, glass);
}

void GnomeOverlayWindow::ownWindowsChanged() {
    if (kind_ == OverlayWindowKind::compatibility && visible_ && ownWindows_ &&
        ownWindows_() != lastOwn_) {
        paintPicture();
    }
}

void GnomeOverlayWindow::extensionAppeared() {
    if (closed_ || !visible_) {
        return;
    }
    if (kind_ == OverlayWindowKind::stationary) {
        sendBackdrop();
    } else {
        paintPicture();
    }
}

// --- The port ---

void GnomeOverlayWindow::orderBelow(qint64 windowNumber, OmbryOrderingMethod) {
    if (closed_ || kind_ != OverlayWindowKind::stationary) {
        return;
    }
    visible_ = true;
    toplevel_.show();
    below_ = windowNumber;
    sendBackdrop();
}

void GnomeOverlayWindow::orderFrontRegardless() {
    if (closed_) {
        return;
    }
    visible_ = true;
    if (kind_ == OverlayWindowKind::stationary) {
        toplevel_.show();
        // Zero stands for no window to stay below; extensionAppeared() sends it again just the
        // same.
        below_ = 0;
        sendBackdrop();
    } else {
        paintPicture();
    }
}

void GnomeOverlayWindow::orderOut() {
    if (!visible_) {
        return;
    }
    visible_ = false;
    if (kind_ == OverlayWindowKind::stationary) {
        // This call waits for the reply or its deadline, so the shell is asked to let go before
        // the toplevel is hidden.
        bridge_.removeBackdrop(appId_);
        sentSigma_.reset();
        toplevel_.hide();
    } else {
        bridge_.setOverlay(appId_, QString(), 0, 0);
    }
}

void GnomeOverlayWindow::close() {
    if (closed_) {
        return;
    }
    // Must run while visible_ still holds, or the shell would not be asked to remove anything.
    orderOut();
    closed_ = true;
    if (kind_ == OverlayWindowKind::compatibility) {
        for (int i = 0; i < 3; ++i) {
            QFile::remove(pictureFolder() +
                          QStringLiteral("/overlay-%1-%2.png").arg(number_).arg(i));
        }
    }
}

void GnomeOverlayWindow::applyStyle(const OmbryLayerStyle& style) {
    if (closed_ || (style_ && *style_ == style)) {
        return;
    }
    style_ = style;
    if (kind_ == OverlayWindowKind::stationary) {
        toplevel_.setStyle(*style_);
        // An empty sentSigma_ differs from every number, so the first comparison after a reset
        // sends.
        if (visible_ && sentSigma_ != blurSigma()) {
            sendBackdrop();
        }
    } else {
        paintPicture();
    }
}

void GnomeOverlayWindow::setClearRegions(const QList<QRectF>& holes, double cornerRadius) {
    if (closed_ || kind_ != OverlayWindowKind::compatibility ||
        (holes == holes_ && cornerRadius == cornerRadius_)) {
        return;
    }
    holes_ = holes;
    cornerRadius_ = cornerRadius;
    paintPicture();
}
