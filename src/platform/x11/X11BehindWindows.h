#pragma once

// What lies behind a backdrop window: the stacking order of the root's
// children, kept current from structure events, and each window's contents
// through Composite (NameWindowPixmap), with Damage telling when they
// change. A backdrop window registers as a Watcher while its glass needs
// the picture behind it; while nobody watches, nothing is selected,
// redirected or tracked, so an idle desktop costs nothing.
//
// Damage of a window above every watcher (the locked window, typically) is
// not re-armed: such a window wakes us once, not at its frame rate, until
// the stacking changes.

#include "platform/OmbryTime.h"
#include "platform/x11/X11RenderFormats.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <QRect>

#include <QRegion>
#include <deque>

#include <map>
#include <optional>
#include <vector>

class X11Connection;

class X11BehindWindows {
public:
    class Watcher {
    public:
        virtual ~Watcher() = default;
        /// The backdrop window itself (the top-level that contains it is
        /// found here).
        virtual xcb_window_t watchedWindow() const = 0;
        /// The area it covers, in root coordinates.
        virtual QRect watchedArea() const = 0;
        /// The window it is about to be ordered below, while it is not in
        /// the stack where it will stand (none: the stack says it all):
        /// that window's top-level and every window above it stand in
        /// front of it.
        virtual xcb_window_t frontWindow() const { return XCB_WINDOW_NONE; }
        /// What lies behind it changed within rootArea (root coordinates;
        /// a null rectangle: anywhere, as when the stacking changed).
        /// Called from event dispatch on the main thread; repaint later,
        /// not here.
        virtual void behindChanged(const QRect& rootArea) = 0;
        /// The stack behind it is complete (ready() turned true). Called
        /// from event dispatch; show later, not here.
        virtual void behindReady() {}
    };

    /// extensionsPresent() is false when the server lacks Composite, Damage
    /// or Render; then no watcher is ever called back.
    X11BehindWindows(X11Connection& connection, const X11RenderFormats& formats);
    ~X11BehindWindows();
    X11BehindWindows(const X11BehindWindows&) = delete;
    X11BehindWindows& operator=(const X11BehindWindows&) = delete;

    bool extensionsPresent() const { return damageEventBase_ >= 0; }

    /// Whether the stack of windows is complete: false from the first
    /// watcher until the server has answered what the root holds (which a
    /// window manager grabbing the server can hold back for seconds), when
    /// every watcher hears behindReady(). Until then compose() would paint
    /// the background alone.
    bool ready() const { return ready_; }

    /// Without a compositor window contents exist only on screen: while
    /// this is on and someone watches, every top-level window is redirected
    /// automatically, so the server keeps them (and paints them as before).
    /// The redirection waits for keepWindows(), which a backdrop calls just
    /// before it shows: the server copies into each window's pixmap what the
    /// screen shows of it, and exposes the rest, which the window's owner
    /// paints in its own time.
    /// Off (a compositor runs), the windows are redirected automatically as
    /// soon as someone watches, on top of the compositor's redirection: a
    /// compositor that announced itself but has not redirected the windows
    /// yet, or that died, leaves no window unreadable, and no named pixmap
    /// frozen.
    void setRedirectAutomatically(bool on);

    /// Whether compose() can read every window's contents: a compositor
    /// keeps them, or keepWindows() was called since someone watches.
    bool windowsKept() const { return !redirectAutomatically_ || redirected_; }
    /// Has the server keep every top-level window's contents from now on
    /// (now: the scheduler's time, remembered as keptSince()). Each window
    /// it redirects is exposed where it was covered, so its owner's repaint
    /// reports damage like any other change. Does nothing until ready():
    /// the caller asks again once it is.
    void keepWindows(OmbryTime now);
    /// When keepWindows() last redirected the windows (the distant past when
    /// a compositor keeps them): until their owners have repainted what was
    /// covered, only what the screen showed of them is right.
    OmbryTime keptSince() const { return keptSince_; }

    void addWatcher(Watcher* watcher);
    /// Root events another user of the connection selected (with
    /// X11Connection) and needs kept when the watching stops.
    void keepRootEvents(uint32_t mask) { keptRootMask_ |= mask; }
    void removeWatcher(Watcher* watcher);

    /// Paints the desktop background and every viewable window behind
    /// watcher (below its top-level and below its front window's) into
    /// target, whose origin is area's top-left (root coordinates), within
    /// clip (target coordinates). A watcher not yet in the stack sees
    /// everything below its front window.
    /// With also (a window in front, about to go behind, as the window
    /// the backdrop was ordered below until now): its top-level is painted
    /// over the rest, as it will lie once behind.
    void compose(const Watcher& watcher, xcb_render_picture_t target, const QRect& area,
                 const QRect& clip, xcb_window_t also = XCB_WINDOW_NONE);
    /// What of watcher's area the windows in front of it cover (root
    /// coordinates): where what lies behind it is not on screen.
    QRegion inFront(const Watcher& watcher);

private:
    struct Entry {
        xcb_window_t id = XCB_WINDOW_NONE;
        QRect rect; ///< root coordinates, border included
        bool viewable = false;
        bool inputOutput = true;
        xcb_visualid_t visual = 0;
        /// Attributes requested and not read yet.
        std::optional<xcb_get_window_attributes_cookie_t> attributes;
        std::optional<xcb_get_geometry_cookie_t> geometry;
        /// To be asked for, once fewer requests are unanswered.
        bool attributesWanted = false;
        bool geometryWanted = false;
        /// Mapped or unmapped since the attributes were asked for: the
        /// events, not the reply, say whether it is viewable.
        bool viewableFromEvents = false;
        /// Mapped before its replies arrived: tracked and shown once they do.
        bool mapPending = false;
        xcb_damage_damage_t damage = 0;
        bool damageArmed = false;
        xcb_pixmap_t pixmap = XCB_PIXMAP_NONE;
        xcb_render_picture_t picture = 0;
        QSize namedSize;
        bool stale = true; ///< the named pixmap no longer holds the contents
        /// Where the glass still shows this window, which has been raised
        /// above the backdrop since (root coordinates; null: nowhere).
        QRect ghost;
    };

    void start();
    void stop();
    /// Redirects every top-level window automatically, once per activation.
    void redirect();
    /// Takes the replies of the start as they come; the stack is ready
    /// once the last has.
    void advanceStart();
    void takeTree(xcb_query_tree_reply_t* tree);
    /// Whether event came before the tree it relates to (and is dropped).
    bool beforeTree(const xcb_generic_event_t* event);
    void handleEvent(const xcb_generic_event_t* event);
    void handleDamage(const xcb_damage_notify_event_t& event);
    Entry* find(xcb_window_t id);
    void append(xcb_window_t id, const QRect& rect, bool viewable);
    void remove(xcb_window_t id);
    void restack(xcb_window_t id, xcb_window_t sibling, bool onTop);
    /// Asks for what the entry still wants, while fewer than
    /// kMaxUnanswered entries wait for replies (always when force).
    void ask(Entry& entry, bool force);
    /// Takes the replies that came, in the order they were asked for, and
    /// asks for what waits while the bound allows.
    void takeAnswers();
    /// Takes the entry's outstanding replies, waiting for them.
    void resolve(Entry& entry);
    /// Takes those that arrived; whether none is outstanding now.
    bool tryResolve(Entry& entry);
    void takeAttributes(Entry& entry, xcb_get_window_attributes_reply_t* reply);
    void takeGeometry(Entry& entry, xcb_get_geometry_reply_t* reply);
    /// Finishes the maps whose replies arrived since (after every turn of
    /// the event loop that read the connection).
    void finishPendingMaps();
    void track(Entry& entry);
    /// Resolves and tracks every window in the stack.
    void trackAll();
    void release(Entry& entry, bool windowGone);
    /// Lets go of the named pixmap (a new one is named when next needed).
    void dropPicture(Entry& entry);
    bool ensurePicture(Entry& entry);
    /// The child of the root that holds window (itself or its WM frame).
    xcb_window_t topLevelOf(xcb_window_t window);
    bool isWatcherTopLevel(xcb_window_t window);
    /// Whether entry lies behind some watcher and overlaps its area.
    bool matters(const Entry& entry);
    /// Whether entry stands where watcher's front begins: its top-level or
    /// its front window's, whichever is lower.
    bool startsFront(const Watcher& watcher, const Entry& entry);
    /// Tells every watcher; a null area means anywhere.
    void changed(const QRect& rootArea = QRect());
    void rearmAll();
    void requestRootBackground();
    xcb_render_picture_t rootBackground();

    X11Connection& connection_;
    const X11RenderFormats& formats_;
    std::vector<Watcher*> watchers_;
    /// The root's children, bottom to top.
    std::vector<Entry> stack_;
    /// Entries with requests in flight, in the order they were asked for
    /// (an entry gone since is skipped). A flood of windows makes requests
    /// at the pace the server answers, never faster: while another client
    /// grabs the server, what we write waits in the socket.
    std::deque<xcb_window_t> asked_;
    static constexpr size_t kMaxUnanswered = 512;
    std::map<xcb_window_t, xcb_window_t> topLevels_;
    int handlerKey_ = 0;
    int turnHandlerKey_ = 0;
    int damageEventBase_ = -1;
    bool active_ = false;
    bool ready_ = false;
    std::optional<xcb_get_window_attributes_cookie_t> rootMaskCookie_;
    std::optional<xcb_query_tree_cookie_t> treeCookie_;
    /// The number of the tree request, once asked for this activation.
    unsigned int treeSequence_ = 0;
    bool treeAsked_ = false;
    bool redirectAutomatically_ = false;
    bool redirected_ = false;
    OmbryTime keptSince_ = kOmbryDistantPast;
    uint32_t savedRootMask_ = 0;
    uint32_t keptRootMask_ = 0;
    xcb_atom_t rootPixmapAtom_ = XCB_ATOM_NONE;
    xcb_atom_t setRootPixmapAtom_ = XCB_ATOM_NONE;
    std::optional<xcb_get_property_cookie_t> rootPixmapCookie_;
    xcb_pixmap_t rootPixmap_ = XCB_PIXMAP_NONE;
    xcb_render_picture_t rootPicture_ = 0;
};
