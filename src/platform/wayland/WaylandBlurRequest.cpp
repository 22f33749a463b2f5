/*
 * Holds at most one blur object, made by the first set() that finds a manager and reused for later
 * regions until release().
 */
#include "platform/wayland/WaylandBlurRequest.h"

#include "kde-blur-client-protocol.h"
#include "platform/wayland/WaylandConnection.h"

#include <wayland-client.h>

bool WaylandBlurRequest::set(wl_surface* surface, wl_region* region) {
    if (connection_.blurManager() == nullptr || surface == nullptr) {
        return false;
    }
    if (blur_ == nullptr) {
        blur_ = org_kde_kwin_blur_manager_create(connection_.blurManager(), surface);
    }
    org_kde_kwin_blur_set_region(blur_, region);
    org_kde_kwin_blur_commit(blur_);
    return true;
}

void WaylandBlurRequest::release(wl_surface* surface) {
    if (blur_ == nullptr) {
        return;
    }
    org_kde_kwin_blur_release(blur_);
    blur_ = nullptr;
    // The manager may have gone since set(); then dropping the blur object is all that is left to
    // do.
    if (connection_.blurManager() != nullptr && surface != nullptr) {
        org_kde_kwin_blur_manager_unset(connection_.blurManager(), surface);
    }
}
