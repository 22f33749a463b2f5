#include "platform/x11/X11OverlayWindows.h"

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11OverlayWindow.h"
#include "platform/x11/X11SharedState.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The window handed out: forwards to the real window and unregisters it from
// the live list when destroyed.
class X11OverlayWindows::Tracked final : public OverlayWindow {
public:
    Tracked(std::unique_ptr<X11OverlayWindow> window,
            std::shared_ptr<std::vector<X11OverlayWindow*>> live)
        : window_(std::move(window)), live_(std::move(live)) {
        live_->push_back(window_.get());
    }
    ~Tracked() override {
        live_->erase(std::remove(live_->begin(), live_->end(), window_.get()), live_->end());
    }
    qint64 windowNumber() const override { return window_->windowNumber(); }
    QString title() const override { return window_->title(); }
    QRectF frame() const override { return window_->frame(); }
    bool isVisible() const override { return window_->isVisible(); }
    void orderBelow(qint64 number) override { window_->orderBelow(number); }
    void orderFrontRegardless() override { window_->orderFrontRegardless(); }
    void orderOut() override { window_->orderOut(); }
    void close() override { window_->close(); }
    void applyStyle(const OmbryLayerStyle& style) override { window_->applyStyle(style); }
    void setClearRegions(const QList<QRectF>& holes, double radius) override {
        window_->setClearRegions(holes, radius);
    }
    void setClickHandler(std::function<void()> handler) override {
        window_->setClickHandler(std::move(handler));
    }

private:
    std::unique_ptr<X11OverlayWindow> window_;
    std::shared_ptr<std::vector<X11OverlayWindow*>> live_;
};

X11OverlayWindows::X11OverlayWindows(X11Connection& connection, const X11SharedState& state)
    : connection_(connection), state_(state),
      live_(std::make_shared<std::vector<X11OverlayWindow*>>()) {
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(connection_.screenNumber());
    compositorAtom_ = X11Atoms::internOne(connection_.get(), name.constData());
    handlerKey_ = connection_.addEventHandler(
        [this](const xcb_generic_event_t* event) { handleEvent(event); });
}

X11OverlayWindows::~X11OverlayWindows() { connection_.removeEventHandler(handlerKey_); }

bool X11OverlayWindows::compositorRunning() const {
    if (compositorAtom_ == XCB_ATOM_NONE) {
        return false;
    }
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection_.get(), xcb_get_selection_owner(connection_.get(), compositorAtom_), nullptr);
    const bool running = reply != nullptr && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return running;
}

std::unique_ptr<OverlayWindow> X11OverlayWindows::createWindow(OverlayWindowKind kind,
                                                               const QRectF& screenFrame,
                                                               const QString& title) {
    const bool composited = compositorRunning();
    if (!composited && !warnedNoCompositor_) {
        warnedNoCompositor_ = true;
        std::fprintf(stderr, "[OMBRY] Translucency needs a compositing manager; without one the "
                             "backdrop is drawn opaque.\n");
    }
    auto window = std::make_unique<X11OverlayWindow>(connection_, state_.coordinates(), kind,
                                                     screenFrame, title, composited);
    return std::make_unique<Tracked>(std::move(window), live_);
}

void X11OverlayWindows::handleEvent(const void* raw) {
    const auto* event = static_cast<const xcb_generic_event_t*>(raw);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return;
    }
    const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (property->window != connection_.root() ||
        property->atom != connection_.atoms()[X11Atom::_NET_CLIENT_LIST_STACKING]) {
        return;
    }
    bool raised = false;
    for (X11OverlayWindow* window : *live_) {
        if (window->kind() == OverlayWindowKind::compatibility && window->isVisible()) {
            window->keepOnTop();
            raised = true;
        }
    }
    if (raised) {
        connection_.flush();
    }
}
