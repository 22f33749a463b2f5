#include "platform/x11/X11BehindWindows.h"

#include <xcb/xcbext.h>

#include "platform/x11/X11Connection.h"

#include <xcb/composite.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// A frame is rarely more than two levels above its client.
constexpr int kMaxFrameDepth = 8;

// X places a window by the outer corner of its border but gives width and height without it, so
// only the size grows: 100x50 with a border of 2 becomes 104x54 at the same position.
QRect outerRect(int x, int y, int width, int height, int border) {
    return QRect(x, y, width + 2 * border, height + 2 * border);
}

/// Copies source's rootClip (root coordinates) to target at local.
void copyFromRoot(xcb_connection_t* c, xcb_render_picture_t source, xcb_render_picture_t target,
                  const QRect& rootClip, const QRect& local) {
    // The size comes from local alone, so rootClip must be equally large. SRC replaces what target
    // held, so nothing has to be cleared first.
    xcb_render_composite(c, XCB_RENDER_PICT_OP_SRC, source, 0, target,
                         static_cast<int16_t>(rootClip.x()), static_cast<int16_t>(rootClip.y()), 0,
                         0, static_cast<int16_t>(local.x()), static_cast<int16_t>(local.y()),
                         static_cast<uint16_t>(local.width()),
                         static_cast<uint16_t>(local.height()));
}

} // namespace

// Until every check has passed, damageEventBase_ stays -1, extensionsPresent() is false and
// addWatcher() ignores its callers; an early return leaves the object idle.
X11BehindWindows::X11BehindWindows(X11Connection& connection, const X11RenderFormats& formats)
    : connection_(connection), formats_(formats) {
    xcb_connection_t* c = connection_.get();
    // xcb caches these two replies per connection and owns them, so they are not freed here.
    const xcb_query_extension_reply_t* composite = xcb_get_extension_data(c, &xcb_composite_id);
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (composite == nullptr || !composite->present || damage == nullptr || !damage->present ||
        !formats_.isAvailable()) {
        return;
    }
    // NameWindowPixmap needs Composite 0.2; Damage must be asked for its
    // version before it is used.
    xcb_composite_query_version_cookie_t compositeVersion = xcb_composite_query_version(c, 0, 4);
    // Both version requests go out before either reply is read, which makes it one round trip
    // instead of two.
    xcb_damage_query_version_cookie_t damageVersion = xcb_damage_query_version(c, 1, 1);
    xcb_composite_query_version_reply_t* cv =
        xcb_composite_query_version_reply(c, compositeVersion, nullptr);
    std::free(xcb_damage_query_version_reply(c, damageVersion, nullptr));
    // Versions 0.2, 0.4 and 1.0 pass; 0.1 and a failed request do not.
    const bool recentComposite = cv != nullptr && (cv->major_version > 0 || cv->minor_version >= 2);
    std::free(cv);
    if (!recentComposite) {
        return;
    }
    damageEventBase_ = damage->first_event;
    rootPixmapAtom_ = X11Atoms::internOne(c, "_XROOTPMAP_ID");
    setRootPixmapAtom_ = X11Atoms::internOne(c, "ESETROOT_PMAP_ID");
}

// Stopping sends requests, so the connection has to outlive this object.
X11BehindWindows::~X11BehindWindows() {
    stop();
}

void X11BehindWindows::setRedirectAutomatically(bool on) {
    if (redirectAutomatically_ == on) {
        return;
    }
    redirectAutomatically_ = on;
    if (!active_ || !ready_) {
        return; // the start redirects as the setting says
    }
    // Turned on, the next composition asks for keepWindows() (unless our
    // redirection already keeps them); turned off, a compositor runs and our
    // redirection stays as the guard of the named pixmaps.
    if (!on) {
        redirect();
    }
    // Named pixmaps belong to the old redirection.
    for (Entry& entry : stack_) {
        entry.stale = true;
    }
    changed();
}

void X11BehindWindows::keepWindows(OmbryTime now) {
    if (!active_ || windowsKept()) {
        return;
    }
    if (!ready_) {
        // Redirected once the stack is complete, so that every window's
        // damage is tracked before the redirection exposes it: asked again
        // after behindReady().
        return;
    }
    redirect();
    keptSince_ = now;
}

void X11BehindWindows::redirect() {
    if (redirected_) {
        return;
    }
    // Damage first, so that the repaints of what the redirection exposes
    // are reported.
    trackAll();
    // The request also covers children the root gets later, so windows that appear afterwards need
    // no call of their own.
    xcb_composite_redirect_subwindows(connection_.get(), connection_.root(),
                                      XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    redirected_ = true;
    for (Entry& entry : stack_) {
        entry.stale = true;
    }
}

// Watchers are held as plain pointers, each once. One has to be removed before it is destroyed,
// and not from within behindChanged(), which runs while watchers_ is being iterated.
void X11BehindWindows::addWatcher(Watcher* watcher) {
    if (!extensionsPresent() ||
        std::find(watchers_.begin(), watchers_.end(), watcher) != watchers_.end()) {
        return;
    }
    watchers_.push_back(watcher);
    if (!active_) {
        start();
    }
}

void X11BehindWindows::removeWatcher(Watcher* watcher) {
    watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), watcher), watchers_.end());
    if (watchers_.empty()) {
        stop();
    }
}

void X11BehindWindows::start() {
    xcb_connection_t* c = connection_.get();
    active_ = true;
    handlerKey_ = connection_.addEventHandler(
        [this](const xcb_generic_event_t* event) { handleEvent(event); });
    turnHandlerKey_ = connection_.addTurnHandler([this] {
        advanceStart();
        takeAnswers();
        finishPendingMaps();
    });
    // Nothing here waits for the server: a window manager that grabs it for
    // every window of a flood would hold the main thread for the whole
    // flood. The root's event mask (to keep what others on this connection
    // selected), then its children, then each child's attributes are asked
    // for in turn and taken as they arrive; until the last has, ready() is
    // false and no watcher shows glass made of a partial stack.
    rootMaskCookie_ = xcb_get_window_attributes(c, connection_.root());
    connection_.flush();
}

void X11BehindWindows::advanceStart() {
    if (!active_ || ready_) {
        return;
    }
    xcb_connection_t* c = connection_.get();
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (rootMaskCookie_) {
        if (!xcb_poll_for_reply(c, rootMaskCookie_->sequence, &reply, &error)) {
            return;
        }
        std::free(error);
        rootMaskCookie_.reset();
        auto* rootAttributes = static_cast<xcb_get_window_attributes_reply_t*>(reply);
        savedRootMask_ = rootAttributes != nullptr ? rootAttributes->your_event_mask : 0;
        std::free(rootAttributes);
        // Hear every change among the root's children from now on; the tree
        // asked for next holds every change made before it.
        const uint32_t mask =
            savedRootMask_ | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, connection_.root(), XCB_CW_EVENT_MASK, &mask);
        treeCookie_ = xcb_query_tree(c, connection_.root());
        treeSequence_ = treeCookie_->sequence;
        treeAsked_ = true;
        // After the tree: a background change the tree's events leave out
        // is in this answer.
        requestRootBackground();
        connection_.flush();
        reply = nullptr;
        error = nullptr;
    }
    if (treeCookie_) {
        if (!xcb_poll_for_reply(c, treeCookie_->sequence, &reply, &error)) {
            return;
        }
        std::free(error);
        treeCookie_.reset();
        takeTree(static_cast<xcb_query_tree_reply_t*>(reply));
        connection_.flush();
    }
    // Replies come in the order of their requests: the stack is complete
    // once every child's have come.
    for (Entry& entry : stack_) {
        if (!tryResolve(entry)) {
            return;
        }
    }
    ready_ = true;
    trackAll();
    if (!redirectAutomatically_) {
        // A compositor keeps the windows, but may not have redirected them
        // yet (it announces itself first) or may die: our own automatic
        // redirection, which costs nothing while the compositor's holds,
        // keeps every named pixmap valid and current either way.
        redirect();
    }
    connection_.flush();
    changed();
    for (Watcher* watcher : watchers_) {
        watcher->behindReady();
    }
}

bool X11BehindWindows::beforeTree(const xcb_generic_event_t* event) {
    // The rule for the events that come while the tree is asked for: the
    // server answers requests and reports changes in the order it makes
    // them, and an event carries the number of our last request it had
    // handled. An event numbered before the tree request tells of a change
    // the tree already shows (applied to it, it could bring back a window
    // destroyed since, or undo a later restacking): it is dropped. One
    // numbered from the tree request on tells of a change made after the
    // tree was read: it is applied, after the tree. The library reads the
    // socket in order, so the tree's reply is already in when such an event
    // is handed out, and is taken first.
    if (rootMaskCookie_) {
        return true; // nothing selected yet: the tree, when it comes, says it all
    }
    if (!treeAsked_) {
        return false;
    }
    // Still so once the tree is in: older events may wait in the queue for
    // a later turn of the event loop.
    if (static_cast<int>(event->full_sequence - treeSequence_) < 0) {
        return true;
    }
    if (!treeCookie_) {
        return false;
    }
    advanceStart();
    return treeCookie_.has_value(); // not in, against the rule: the tree will say
}

void X11BehindWindows::stop() {
    if (!active_) {
        return;
    }
    active_ = false;
    xcb_connection_t* c = connection_.get();
    connection_.removeEventHandler(handlerKey_);
    connection_.removeEventHandler(turnHandlerKey_);
    handlerKey_ = 0;
    turnHandlerKey_ = 0;
    for (Entry& entry : stack_) {
        release(entry, false);
    }
    stack_.clear();
    asked_.clear();
    topLevels_.clear();
    if (redirected_) {
        xcb_composite_unredirect_subwindows(c, connection_.root(),
                                            XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        redirected_ = false;
    }
    const uint32_t restored = savedRootMask_ | keptRootMask_;
    xcb_change_window_attributes(c, connection_.root(), XCB_CW_EVENT_MASK, &restored);
    if (rootPicture_ != 0) {
        xcb_render_free_picture(c, rootPicture_);
        rootPicture_ = 0;
    }
    keptSince_ = kOmbryDistantPast;
    if (rootMaskCookie_) {
        xcb_discard_reply(c, rootMaskCookie_->sequence);
        rootMaskCookie_.reset();
    }
    if (treeCookie_) {
        xcb_discard_reply(c, treeCookie_->sequence);
        treeCookie_.reset();
    }
    ready_ = false;
    treeAsked_ = false;
    if (rootPixmapCookie_) {
        xcb_discard_reply(c, rootPixmapCookie_->sequence);
        rootPixmapCookie_.reset();
    }
    rootPixmap_ = XCB_PIXMAP_NONE;
    connection_.flush();
}

void X11BehindWindows::takeTree(xcb_query_tree_reply_t* tree) {
    // Once per activation; afterwards the structure events keep it current.
    if (tree == nullptr) {
        return;
    }
    xcb_connection_t* c = connection_.get();
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    stack_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Entry entry;
        entry.id = children[i];
        entry.attributes = xcb_get_window_attributes(c, children[i]);
        entry.geometry = xcb_get_geometry(c, children[i]);
        stack_.push_back(entry);
        asked_.push_back(entry.id);
    }
    std::free(tree);
}

// resolve() comes first because track() passes over an entry whose attributes are pending. Calling
// this again is cheap, since both skip what is already done.
void X11BehindWindows::trackAll() {
    for (Entry& entry : stack_) {
        resolve(entry);
        track(entry);
    }
}

void X11BehindWindows::takeAttributes(Entry& entry, xcb_get_window_attributes_reply_t* a) {
    entry.attributes.reset();
    if (a != nullptr) {
        entry.inputOutput = a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
        entry.visual = a->visual;
        if (!entry.viewableFromEvents) {
            entry.viewable = a->map_state == XCB_MAP_STATE_VIEWABLE;
        }
    } else {
        entry.inputOutput = false; // gone already
    }
    std::free(a);
}

void X11BehindWindows::takeGeometry(Entry& entry, xcb_get_geometry_reply_t* g) {
    entry.geometry.reset();
    if (g != nullptr) {
        entry.rect = outerRect(g->x, g->y, g->width, g->height, g->border_width);
    }
    std::free(g);
}

void X11BehindWindows::ask(Entry& entry, bool force) {
    if (!entry.attributesWanted && !entry.geometryWanted) {
        return;
    }
    if (!force && asked_.size() >= kMaxUnanswered) {
        return;
    }
    xcb_connection_t* c = connection_.get();
    if (entry.attributesWanted) {
        entry.attributes = xcb_get_window_attributes(c, entry.id);
        entry.attributesWanted = false;
    }
    if (entry.geometryWanted) {
        entry.geometry = xcb_get_geometry(c, entry.id);
        entry.geometryWanted = false;
    }
    asked_.push_back(entry.id);
    connection_.flushSoon();
}

void X11BehindWindows::takeAnswers() {
    while (!asked_.empty()) {
        Entry* entry = find(asked_.front());
        if (entry != nullptr && !tryResolve(*entry)) {
            break;
        }
        asked_.pop_front();
    }
    for (Entry& entry : stack_) {
        if (asked_.size() >= kMaxUnanswered) {
            break;
        }
        ask(entry, false);
    }
}

void X11BehindWindows::resolve(Entry& entry) {
    xcb_connection_t* c = connection_.get();
    ask(entry, true);
    if (entry.attributes) {
        takeAttributes(entry, xcb_get_window_attributes_reply(c, *entry.attributes, nullptr));
    }
    if (entry.geometry) {
        takeGeometry(entry, xcb_get_geometry_reply(c, *entry.geometry, nullptr));
    }
}

bool X11BehindWindows::tryResolve(Entry& entry) {
    // A window manager that grabs the server for every window another
    // client maps holds the replies back: nobody waits for them here.
    ask(entry, false);
    if (entry.attributesWanted || entry.geometryWanted) {
        return false;
    }
    xcb_connection_t* c = connection_.get();
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (entry.attributes && xcb_poll_for_reply(c, entry.attributes->sequence, &reply, &error)) {
        std::free(error);
        takeAttributes(entry, static_cast<xcb_get_window_attributes_reply_t*>(reply));
    }
    reply = nullptr;
    error = nullptr;
    if (entry.geometry && xcb_poll_for_reply(c, entry.geometry->sequence, &reply, &error)) {
        std::free(error);
        takeGeometry(entry, static_cast<xcb_get_geometry_reply_t*>(reply));
    }
    return !entry.attributes && !entry.geometry;
}

void X11BehindWindows::finishPendingMaps() {
    // Replies come in the order of their requests: once one has not come,
    // no later one has, and asking would only read the socket again.
    std::optional<unsigned int> unanswered;
    const auto later = [](unsigned int a, unsigned int b) { return static_cast<int>(a - b) >= 0; };
    if (!ready_) {
        return;
    }
    for (Entry& entry : stack_) {
        if (!entry.mapPending) {
            continue;
        }
        const std::optional<unsigned int> first =
            entry.attributes ? std::optional<unsigned int>(entry.attributes->sequence)
            : entry.geometry ? std::optional<unsigned int>(entry.geometry->sequence)
                             : std::nullopt;
        if (first && unanswered && later(*first, *unanswered)) {
            continue;
        }
        if (!tryResolve(entry)) {
            if (first && (!unanswered || !later(*first, *unanswered))) {
                unanswered = first;
            }
            continue;
        }
        entry.mapPending = false;
        track(entry);
        if (entry.viewable && matters(entry)) {
            changed(entry.rect);
        }
    }
}

void X11BehindWindows::track(Entry& entry) {
    if (entry.damage != 0 || !entry.inputOutput || entry.attributes || entry.attributesWanted) {
        return;
    }
    xcb_connection_t* c = connection_.get();
    entry.damage = xcb_generate_id(c);
    xcb_damage_create(c, entry.damage, entry.id, XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
    entry.damageArmed = true;
}

void X11BehindWindows::release(Entry& entry, bool windowGone) {
    xcb_connection_t* c = connection_.get();
    if (entry.attributes) {
        xcb_discard_reply(c, entry.attributes->sequence);
        entry.attributes.reset();
    }
    if (entry.geometry) {
        xcb_discard_reply(c, entry.geometry->sequence);
        entry.geometry.reset();
    }
    // The server frees a window's damage with the window.
    if (entry.damage != 0 && !windowGone) {
        xcb_damage_destroy(c, entry.damage);
    }
    entry.damage = 0;
    // Needed for a destroyed window as well: the named pixmap lives on until its id is freed.
    dropPicture(entry);
}

void X11BehindWindows::dropPicture(Entry& entry) {
    xcb_connection_t* c = connection_.get();
    if (entry.picture != 0) {
        xcb_render_free_picture(c, entry.picture);
        entry.picture = 0;
    }
    if (entry.pixmap != XCB_PIXMAP_NONE) {
        xcb_free_pixmap(c, entry.pixmap);
        entry.pixmap = XCB_PIXMAP_NONE;
    }
    entry.stale = true;
}

// The pointer leads into stack_, so append(), remove() and restack() invalidate it.
X11BehindWindows::Entry* X11BehindWindows::find(xcb_window_t id) {
    for (Entry& entry : stack_) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

void X11BehindWindows::append(xcb_window_t id, const QRect& rect, bool viewable) {
    if (find(id) != nullptr) {
        return;
    }
    Entry entry;
    entry.id = id;
    entry.rect = rect;
    entry.viewable = viewable;
    // Asked for at once unless many requests are unanswered (a flood of
    // windows): then once the server has caught up.
    entry.attributesWanted = true;
    stack_.push_back(entry);
    ask(stack_.back(), false);
}

void X11BehindWindows::remove(xcb_window_t id) {
    for (auto it = stack_.begin(); it != stack_.end(); ++it) {
        if (it->id == id) {
            release(*it, true);
            stack_.erase(it);
            return;
        }
    }
}

// sibling is the window directly below the moved one. With 10, 20, 30 in the stack, moving 10 onto
// 20 first leaves 20, 30 and then gives 20, 10, 30. Without a sibling, onTop chooses between the
// two ends; an unknown sibling puts the window on top.
void X11BehindWindows::restack(xcb_window_t id, xcb_window_t sibling, bool onTop) {
    auto it =
        std::find_if(stack_.begin(), stack_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == stack_.end()) {
        return;
    }
    Entry moved = std::move(*it);
    stack_.erase(it);
    if (sibling != XCB_WINDOW_NONE) {
        auto above = std::find_if(stack_.begin(), stack_.end(),
                                  [sibling](const Entry& e) { return e.id == sibling; });
        stack_.insert(above == stack_.end() ? stack_.end() : above + 1, std::move(moved));
    } else if (onTop) {
        stack_.push_back(std::move(moved));
    } else {
        stack_.insert(stack_.begin(), std::move(moved));
    }
}

void X11BehindWindows::handleEvent(const xcb_generic_event_t* event) {
    if (beforeTree(event)) {
        return;
    }
    const int type = event->response_type & 0x7f;
    const xcb_window_t root = connection_.root();
    if (damageEventBase_ >= 0 && type == damageEventBase_ + XCB_DAMAGE_NOTIFY) {
        handleDamage(*reinterpret_cast<const xcb_damage_notify_event_t*>(event));
        return;
    }
    switch (type) {
    case XCB_CREATE_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
        if (e->parent == root) {
            append(e->window, outerRect(e->x, e->y, e->width, e->height, e->border_width), false);
        }
        return;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        if (e->event != root) {
            return;
        }
        const Entry* entry = find(e->window);
        const bool mattered = entry != nullptr && entry->viewable && matters(*entry);
        const QRect area = entry != nullptr ? entry->rect : QRect();
        const QRect ghost = entry != nullptr ? entry->ghost : QRect();
        remove(e->window);
        topLevels_.erase(e->window);
        if (mattered || !ghost.isNull()) {
            changed(mattered ? area.united(ghost) : ghost);
        }
        return;
    }
    case XCB_MAP_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        if (Entry* entry = e->event == root ? find(e->window) : nullptr) {
            entry->viewable = true;
            entry->viewableFromEvents = true;
            entry->stale = true; // a new pixmap with every map
            if (!tryResolve(*entry)) {
                // Its requests must reach the server for the replies to come
                // (nothing here waits for them).
                entry->mapPending = true;
                connection_.flushSoon();
                return;
            }
            entry->mapPending = false;
            track(*entry);
            if (matters(*entry)) {
                changed(entry->rect);
            }
        }
        return;
    }
    case XCB_UNMAP_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
        if (Entry* entry = e->event == root ? find(e->window) : nullptr) {
            const bool mattered = entry->viewable && matters(*entry);
            entry->viewable = false;
            entry->viewableFromEvents = true;
            // The server keeps a named pixmap alive as long as we hold it.
            dropPicture(*entry);
            const QRect ghost = std::exchange(entry->ghost, QRect());
            if (mattered || !ghost.isNull()) {
                changed(mattered ? entry->rect.united(ghost) : ghost);
            }
        }
        return;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (e->event != root || e->window == root) {
            return;
        }
        Entry* entry = find(e->window);
        if (entry == nullptr) {
            return;
        }
        const QRect rect = outerRect(e->x, e->y, e->width, e->height, e->border_width);
        if (rect.size() != entry->rect.size()) {
            entry->stale = true; // resizing makes a new pixmap
        }
        const QRect before = entry->rect;
        const bool wasBelow = entry->viewable && matters(*entry);
        entry->rect = rect;
        restack(e->window, e->above_sibling, false);
        if (isWatcherTopLevel(e->window)) {
            changed(); // everything below a backdrop may be different now
            return;
        }
        Entry* moved = find(e->window);
        if (moved == nullptr) {
            return;
        }
        const bool nowBelow = moved->viewable && matters(*moved);
        if (wasBelow && !nowBelow && rect == before) {
            // Raised above a backdrop, as when another window is activated:
            // the glass keeps it where it was, hidden under the window
            // itself, so that nothing changes when the backdrop is put back
            // above it a moment later. Its glass is painted again once it
            // moves, goes or comes back below.
            moved->ghost = rect;
            return;
        }
        QRect area = wasBelow || nowBelow ? before.united(rect) : QRect();
        if (!moved->ghost.isNull() && (nowBelow || rect != before)) {
            area = area.united(std::exchange(moved->ghost, QRect()));
        }
        if (!area.isNull()) {
            changed(area);
        }
        return;
    }
    case XCB_GRAVITY_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_gravity_notify_event_t*>(event);
        if (Entry* entry = e->event == root ? find(e->window) : nullptr) {
            const QRect before = entry->rect;
            entry->rect.moveTo(e->x, e->y);
            changed(before.united(entry->rect));
        }
        return;
    }
    case XCB_CIRCULATE_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_circulate_notify_event_t*>(event);
        if (e->event == root) {
            restack(e->window, XCB_WINDOW_NONE, e->place == XCB_PLACE_ON_TOP);
            changed();
        }
        return;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        if (e->event != root) {
            return;
        }
        topLevels_.erase(e->window);
        if (e->parent == root) {
            append(e->window, QRect(e->x, e->y, 1, 1), false);
            if (Entry* entry = find(e->window); entry != nullptr && !entry->geometry) {
                if (entry->attributes) {
                    // Its attributes are in flight already.
                    entry->geometry = xcb_get_geometry(connection_.get(), e->window);
                } else {
                    entry->geometryWanted = true;
                    ask(*entry, false);
                }
            }
        } else {
            remove(e->window);
        }
        changed();
        return;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (e->window == root && e->atom != XCB_ATOM_NONE &&
            (e->atom == rootPixmapAtom_ || e->atom == setRootPixmapAtom_)) {
            requestRootBackground();
            changed();
        }
        return;
    }
    default:
        return;
    }
}

void X11BehindWindows::handleDamage(const xcb_damage_notify_event_t& event) {
    Entry* entry = find(event.drawable);
    if (entry == nullptr) {
        return;
    }
    if (!matters(*entry)) {
        // Left unarmed: a window above the backdrop (the locked one) may
        // redraw at any rate without waking us again.
        entry->damageArmed = false;
        return;
    }
    // Empties the whole damage region, so that the next repaint is reported even inside the same
    // box.
    xcb_damage_subtract(connection_.get(), entry->damage, XCB_NONE, XCB_NONE);
    // The box grows with each report until it is subtracted: only that part
    // of the backdrop is painted again.
    const QRect box = QRect(event.area.x, event.area.y, event.area.width, event.area.height)
                          .translated(entry->rect.topLeft());
    // Called directly and not through changed(), since the stacking is the same and nothing needs
    // re-arming. Each watcher gets the box, even one this window does not lie below.
    for (Watcher* watcher : watchers_) {
        watcher->behindChanged(box);
    }
}

bool X11BehindWindows::isWatcherTopLevel(xcb_window_t window) {
    return std::any_of(watchers_.begin(), watchers_.end(), [&](const Watcher* watcher) {
        return topLevelOf(watcher->watchedWindow()) == window;
    });
}

bool X11BehindWindows::matters(const Entry& entry) {
    // A backdrop's own repaints never concern another backdrop.
    if (isWatcherTopLevel(entry.id)) {
        return false;
    }
    for (const Watcher* watcher : watchers_) {
        for (const Entry& other : stack_) {
            if (startsFront(*watcher, other)) {
                break; // entry was not behind this watcher
            }
            if (&other == &entry) {
                if (entry.rect.intersects(watcher->watchedArea())) {
                    return true;
                }
                break;
            }
        }
    }
    return false;
}

bool X11BehindWindows::startsFront(const Watcher& watcher, const Entry& entry) {
    if (entry.id == topLevelOf(watcher.watchedWindow())) {
        return true;
    }
    const xcb_window_t front = watcher.frontWindow();
    return front != XCB_WINDOW_NONE && entry.id == topLevelOf(front);
}

void X11BehindWindows::changed(const QRect& rootArea) {
    // Comes before the watchers are told, so that a repaint from now on is reported even for a
    // window that had gone quiet.
    rearmAll();
    if (rootArea.isNull()) {
        // Everything is painted again, from the windows below as they are.
        for (Entry& entry : stack_) {
            entry.ghost = QRect();
        }
    }
    for (Watcher* watcher : watchers_) {
        watcher->behindChanged(rootArea);
    }
}

void X11BehindWindows::rearmAll() {
    // The stacking may have changed what lies below: every window that went
    // quiet gets its damage reported again from now on.
    for (Entry& entry : stack_) {
        if (entry.damage != 0 && !entry.damageArmed) {
            xcb_damage_subtract(connection_.get(), entry.damage, XCB_NONE, XCB_NONE);
            entry.damageArmed = true;
        }
    }
}

xcb_window_t X11BehindWindows::topLevelOf(xcb_window_t window) {
    if (const auto it = topLevels_.find(window); it != topLevels_.end()) {
        return it->second;
    }
    if (find(window) != nullptr) {
        return window; // a child of the root (an override-redirect backdrop among them)
    }
    // Window managers reparent rarely; the walk runs once per reparenting.
    xcb_connection_t* c = connection_.get();
    xcb_window_t current = window;
    for (int depth = 0; depth < kMaxFrameDepth; ++depth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, current), nullptr);
        if (tree == nullptr) {
            break;
        }
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == connection_.root() || parent == XCB_WINDOW_NONE) {
            break;
        }
        current = parent;
    }
    topLevels_[window] = current;
    return current;
}

bool X11BehindWindows::ensurePicture(Entry& entry) {
    resolve(entry);
    // The size is compared as well because resolve() can change rect without setting stale.
    if (entry.picture != 0 && !entry.stale && entry.namedSize == entry.rect.size()) {
        return true;
    }
    xcb_connection_t* c = connection_.get();
    dropPicture(entry);
    // A visual without a known format yields 0; the window is then left out of the composition.
    const xcb_render_pictformat_t format = formats_.forVisual(entry.visual);
    if (format == 0) {
        return false;
    }
    entry.pixmap = xcb_generate_id(c);
    xcb_composite_name_window_pixmap(c, entry.id, entry.pixmap);
    entry.picture = xcb_generate_id(c);
    const uint32_t includeInferiors = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
    xcb_render_create_picture(c, entry.picture, entry.pixmap, format, XCB_RENDER_CP_SUBWINDOW_MODE,
                              &includeInferiors);
    entry.namedSize = entry.rect.size();
    entry.stale = false;
    return true;
}

// Only sends the request; rootBackground() reads the reply when something is painted. An unread
// older request is discarded, so the newest value wins.
void X11BehindWindows::requestRootBackground() {
    xcb_connection_t* c = connection_.get();
    if (rootPixmapCookie_) {
        xcb_discard_reply(c, rootPixmapCookie_->sequence);
    }
    rootPixmapCookie_ = rootPixmapAtom_ != XCB_ATOM_NONE
                            ? std::optional(xcb_get_property(
                                  c, 0, connection_.root(), rootPixmapAtom_, XCB_ATOM_PIXMAP, 0, 1))
                            : std::nullopt;
}

// The picture returned stays owned by this class. It is 0 when no usable pixmap is announced, and
// callers then paint black.
xcb_render_picture_t X11BehindWindows::rootBackground() {
    xcb_connection_t* c = connection_.get();
    if (rootPixmapCookie_) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(c, *rootPixmapCookie_, nullptr);
        rootPixmapCookie_.reset();
        xcb_pixmap_t pixmap = XCB_PIXMAP_NONE;
        if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
            pixmap = *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(reply));
        }
        std::free(reply);
        // A property set again to the same pixmap keeps the existing picture.
        if (pixmap != rootPixmap_ || rootPicture_ == 0) {
            if (rootPicture_ != 0) {
                xcb_render_free_picture(c, rootPicture_);
                rootPicture_ = 0;
            }
            rootPixmap_ = pixmap;
            const xcb_render_pictformat_t format =
                formats_.forVisual(connection_.screen()->root_visual);
            if (pixmap != XCB_PIXMAP_NONE && format != 0) {
                // Wallpapers smaller than the screen tile.
                rootPicture_ = xcb_generate_id(c);
                const uint32_t repeat = XCB_RENDER_REPEAT_NORMAL;
                xcb_render_create_picture(c, rootPicture_, pixmap, format, XCB_RENDER_CP_REPEAT,
                                          &repeat);
            }
        }
    }
    return rootPicture_;
}

void X11BehindWindows::compose(const Watcher& watcher, xcb_render_picture_t target,
                               const QRect& area, const QRect& clip, xcb_window_t also) {
    xcb_connection_t* c = connection_.get();
    const QRect local = clip.intersected(QRect(QPoint(0, 0), area.size()));
    if (local.isEmpty()) {
        return;
    }
    const QRect rootClip = local.translated(area.topLeft());
    if (const xcb_render_picture_t background = rootBackground(); background != 0) {
        copyFromRoot(c, background, target, rootClip, local);
    } else {
        X11Render::fill(c, XCB_RENDER_PICT_OP_SRC, target, QColor(0, 0, 0), local);
    }
    const xcb_window_t alsoTop =
        also != XCB_WINDOW_NONE ? topLevelOf(also) : xcb_window_t(XCB_WINDOW_NONE);
    bool front = false;
    for (Entry& entry : stack_) {
        front = front || startsFront(watcher, entry);
        if (front && entry.id != alsoTop) {
            continue;
        }
        // A window whose replies have not arrived is drawn once they have.
        if (!tryResolve(entry) || !entry.viewable || !entry.inputOutput ||
            isWatcherTopLevel(entry.id) || !entry.rect.intersects(rootClip) ||
            !ensurePicture(entry)) {
            continue;
        }
        const QRect part = entry.rect.intersected(rootClip);
        xcb_render_composite(
            c, XCB_RENDER_PICT_OP_OVER, entry.picture, 0, target,
            static_cast<int16_t>(part.x() - entry.rect.x()),
            static_cast<int16_t>(part.y() - entry.rect.y()), 0, 0,
            static_cast<int16_t>(part.x() - area.x()), static_cast<int16_t>(part.y() - area.y()),
            static_cast<uint16_t>(part.width()), static_cast<uint16_t>(part.height()));
    }
}

QRegion X11BehindWindows::inFront(const Watcher& watcher) {
    const QRect area = watcher.watchedArea();
    const xcb_window_t own = topLevelOf(watcher.watchedWindow());
    QRegion covered;
    bool front = false;
    for (Entry& entry : stack_) {
        front = front || startsFront(watcher, entry);
        if (!front || entry.id == own) {
            continue;
        }
        // A window whose replies have not come yet covers nothing so far.
        if (tryResolve(entry) && entry.viewable && entry.inputOutput) {
            covered += entry.rect & area;
        }
    }
    return covered;
}
