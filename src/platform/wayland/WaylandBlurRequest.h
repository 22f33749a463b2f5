#pragma once

// KDE's request to blur what lies behind one of our surfaces
// (org_kde_kwin_blur), kept while the compositor offers it. Main thread.

class WaylandConnection;
struct org_kde_kwin_blur;
struct wl_region;
struct wl_surface;

class WaylandBlurRequest {
public:
    explicit WaylandBlurRequest(WaylandConnection& connection) : connection_(connection) {}
    ~WaylandBlurRequest() = default;
    WaylandBlurRequest(const WaylandBlurRequest&) = delete;
    WaylandBlurRequest& operator=(const WaylandBlurRequest&) = delete;

    /// Asks for the blur behind region of surface (null: the whole surface),
    /// applied with the surface's next commit; false when the compositor
    /// offers no blur now.
    bool set(wl_surface* surface, wl_region* region);
    /// Takes the request back; before the surface is destroyed.
    void release(wl_surface* surface);
    bool active() const { return blur_ != nullptr; }

private:
    WaylandConnection& connection_;
    org_kde_kwin_blur* blur_ = nullptr;
};
