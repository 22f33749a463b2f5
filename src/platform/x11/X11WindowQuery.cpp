/*
 * Reads window properties, geometry and ancestry from the X server in batches, sending requests
 * for many windows before waiting for replies so that the cost is counted in round trips and not
 * in windows. The main fetch runs in stages: a fetcher sends and receives a fixed sequence of
 * steps per window, then missing process ids are looked up, then, if asked for, missing
 * desktop-entry ids. Results stay index for index with the windows passed in, and a window that
 * disappears on the way keeps its place, marked as not existing. Each cookie must be matched by
 * exactly one read or discard of its reply.
 */
#include "platform/x11/X11WindowQuery.h"

#include "platform/x11/X11Atoms.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <xcb/res.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <vector>

namespace X11WindowQuery {

namespace {

// Title properties are read up to the kept length plus one item, enough to
// know that a title was cut.
constexpr uint32_t kTitleItems = X11PropertyValues::kMaxTitleBytes / 4 + 1;

// One window's working state between sending and finishing: the cookies of its requests, then the
// raw numbers from the replies. They are combined only in finish(), because a position may depend
// on two or three replies.
struct Pending {
    xcb_window_t window = XCB_WINDOW_NONE;
    /// The top-level window holding it, read with it when given.
    xcb_window_t topLevel = XCB_WINDOW_NONE;
    // Indexed by PropertySlot, not by step, so it needs one place per slot. Slots that were not
    // requested stay zero and are never read, as receive() walks the same request list as send().
    xcb_get_property_cookie_t properties[12]{};
    xcb_get_geometry_cookie_t geometry{};
    xcb_translate_coordinates_cookie_t position{};
    xcb_get_window_attributes_cookie_t attributes{};
    xcb_get_geometry_cookie_t topLevelGeometry{};
    xcb_translate_coordinates_cookie_t offset{};
    // Set when any request on the window itself reports it gone; finish() then throws away all
    // that was read before.
    bool vanished = false;
    bool haveSize = false;
    bool havePosition = false;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    /// The window's own geometry as its parent sees it.
    QRect inParent;
    int border = 0;
    std::optional<QRect> topLevelRect;
    int topLevelBorder = 0;
    std::optional<QPoint> clientOffset;

    // False both when no top level was given and when the window is its own top level. In the
    // second case the window's own geometry already says everything, so no extra requests are
    // sent.
    bool readsTopLevel() const { return topLevel != XCB_WINDOW_NONE && topLevel != window; }
};

// The values index Pending::properties, so a new slot needs that array to grow with it. The order
// here need not match the order of the requests.
enum PropertySlot {
    pidSlot,
    typeSlot,
    stateSlot,
    extentsSlot,
    opacitySlot,
    netNameSlot,
    oldNameSlot,
    desktopSlot,
    classSlot,
    gtkIdSlot,
    clientExtentsSlot,
    transientSlot,
};

struct PropertyRequest {
    PropertySlot slot;
    X11Atom property;
    xcb_atom_t type; // XCB_ATOM_ANY or a fixed type
    // The longest read in 32-bit units, whatever the property's format: 256 allows 1024 bytes of
    // text, and 4 allows four cardinals.
    uint32_t items;
};

// Frees a reply or an error when it goes out of scope.
template <typename T> struct Freed {
    T* value = nullptr;
    ~Freed() { std::free(value); }
};

/// The most states read of a window.
constexpr uint32_t kStateItems = 64;

QList<xcb_atom_t> atomList(const xcb_get_property_reply_t* reply) {
    QList<xcb_atom_t> atoms;
    // On the wire an atom is 32 bits, so another format cannot be an atom list and gives an empty
    // one.
    if (reply == nullptr || reply->format != 32) {
        return atoms;
    }
    // The length is in bytes: 12 bytes are three atoms.
    const int count = xcb_get_property_value_length(reply) / 4;
    const auto* data = static_cast<const xcb_atom_t*>(
        xcb_get_property_value(const_cast<xcb_get_property_reply_t*>(reply)));
    atoms.reserve(count);
    for (int i = 0; i < count; ++i) {
        atoms.append(data[i]);
    }
    return atoms;
}

int itemCount(const xcb_get_property_reply_t* reply) {
    // Format 0 is what the server reports for a property that does not exist, and it would divide
    // by zero below.
    if (reply == nullptr || reply->format == 0) {
        return 0;
    }
    // Bytes divided by the item size: 16 bytes in format 32 are 4 items, and in format 8 they are
    // 16.
    return xcb_get_property_value_length(reply) / (reply->format / 8);
}

// Sends and receives one window's requests by step number, so the caller decides whether all steps
// go out first or each is answered before the next. For a window the order is reset(), receive()
// for every step, then finish(). Sending may happen long before, as it touches only the Pending.
// The atoms are held by reference and must outlive the fetcher.
class Fetcher {
public:
    Fetcher(xcb_connection_t* connection, xcb_window_t root, const X11Atoms& atoms, Fields fields)
        : c_(connection), root_(root), atoms_(atoms), fields_(fields) {
        const xcb_atom_t cardinal = XCB_ATOM_CARDINAL;
        requests_ = {
            {pidSlot, X11Atom::_NET_WM_PID, cardinal, 1},
            {typeSlot, X11Atom::_NET_WM_WINDOW_TYPE, XCB_ATOM_ATOM, 16},
            {stateSlot, X11Atom::_NET_WM_STATE, XCB_ATOM_ATOM, kStateItems},
            {extentsSlot, X11Atom::_NET_FRAME_EXTENTS, cardinal, 4},
            {opacitySlot, X11Atom::_NET_WM_WINDOW_OPACITY, cardinal, 1},
            {netNameSlot, X11Atom::_NET_WM_NAME, atoms[X11Atom::UTF8_STRING], kTitleItems},
            // WM_NAME counts only without _NET_WM_NAME (old clients such as
            // xterm), but asking for it here keeps a read one round trip.
            {oldNameSlot, X11Atom::WM_NAME, XCB_ATOM_ANY, kTitleItems},
            {desktopSlot, X11Atom::_NET_WM_DESKTOP, cardinal, 1},
            {clientExtentsSlot, X11Atom::_GTK_FRAME_EXTENTS, cardinal, 4},
            {transientSlot, X11Atom::WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 1},
        };
        // Class and application id are asked for only when wanted. stepCount() follows the list's
        // size, so the step numbers after the properties shift by themselves.
        if (fields_.application) {
            requests_.push_back({classSlot, X11Atom::WM_CLASS, XCB_ATOM_STRING, 256});
            requests_.push_back({gtkIdSlot, X11Atom::_GTK_APPLICATION_ID, XCB_ATOM_ANY, 256});
        }
    }

    // Steps: one per property request, then geometry, position and
    // attributes, then (when given a top level other than the window) the
    // top level's geometry and the window's offset in it.
    int stepCount() const { return static_cast<int>(requests_.size()) + 5; }

    // Queues the request for one step, or nothing when the step does not apply to this window. The
    // conditions must match those in receive(), which would otherwise wait on a cookie that was
    // never filled in.
    void send(Pending& p, int step) {
        const int propertyCount = static_cast<int>(requests_.size());
        if (step < propertyCount) {
            const PropertyRequest& r = requests_[static_cast<size_t>(step)];
            // The 0 after the connection means the property is not deleted by reading it.
            p.properties[r.slot] =
                xcb_get_property(c_, 0, p.window, atoms_[r.property], r.type, 0, r.items);
            return;
        }
        switch (step - propertyCount) {
        case 0:
            p.geometry = xcb_get_geometry(c_, p.window);
            break;
        case 1:
            // With its top level known the window's place follows from the
            // top level's and the offset read below: one reply fewer.
            if (p.topLevel == XCB_WINDOW_NONE) {
                p.position = xcb_translate_coordinates(c_, p.window, root_, 0, 0);
            }
            break;
        case 2:
            p.attributes = xcb_get_window_attributes(c_, p.window);
            break;
        case 3:
            if (p.readsTopLevel()) {
                p.topLevelGeometry = xcb_get_geometry(c_, p.topLevel);
            }
            break;
        default:
            if (p.readsTopLevel()) {
                p.offset = xcb_translate_coordinates(c_, p.window, p.topLevel, 0, 0);
            }
            break;
        }
    }

    // Waits for one step's reply and stores what it says, in the facts when it stands alone and in
    // p when finish() has to combine it. A failed request leaves its fields at their defaults.
    void receive(Pending& p, int step, X11WindowFacts& facts) {
        const int propertyCount = static_cast<int>(requests_.size());
        xcb_generic_error_t* error = nullptr;
        if (step < propertyCount) {
            const PropertyRequest& r = requests_[static_cast<size_t>(step)];
            Freed<xcb_get_property_reply_t> reply{
                xcb_get_property_reply(c_, p.properties[r.slot], &error)};
            noteError(p, error);
            // A missing property is not an error: the server sends a reply of type NONE. Skipping
            // it keeps absent values apart from empty ones.
            if (reply.value != nullptr && reply.value->type != XCB_ATOM_NONE) {
                readProperty(r.slot, reply.value, p, facts);
            }
            return;
        }
        switch (step - propertyCount) {
        case 0: {
            Freed<xcb_get_geometry_reply_t> reply{xcb_get_geometry_reply(c_, p.geometry, &error)};
            noteError(p, error);
            if (reply.value != nullptr) {
                p.haveSize = true;
                p.width = reply.value->width;
                p.height = reply.value->height;
                // The corner is the outer one, outside the border, while width and height exclude
                // the border. placeByTopLevel() makes up for that.
                p.inParent =
                    QRect(reply.value->x, reply.value->y, reply.value->width, reply.value->height);
                p.border = reply.value->border_width;
            }
            break;
        }
        case 1: {
            if (p.topLevel != XCB_WINDOW_NONE) {
                break;
            }
            Freed<xcb_translate_coordinates_reply_t> reply{
                xcb_translate_coordinates_reply(c_, p.position, &error)};
            noteError(p, error);
            // If the window is on another screen, the returned coordinates mean nothing for this
            // root.
            if (reply.value != nullptr && reply.value->same_screen) {
                p.havePosition = true;
                p.x = reply.value->dst_x;
                p.y = reply.value->dst_y;
            }
            break;
        }
        case 2: {
            Freed<xcb_get_window_attributes_reply_t> reply{
                xcb_get_window_attributes_reply(c_, p.attributes, &error)};
            noteError(p, error);
            if (reply.value != nullptr) {
                facts.viewable = reply.value->map_state == XCB_MAP_STATE_VIEWABLE;
                facts.overrideRedirect = reply.value->override_redirect != 0;
            }
            break;
        }
        case 3:
            // The top level's errors are not the window's: a frame that is
            // gone leaves the client without a known top level.
            if (p.readsTopLevel()) {
                Freed<xcb_get_geometry_reply_t> reply{
                    xcb_get_geometry_reply(c_, p.topLevelGeometry, &error)};
                std::free(error);
                if (reply.value != nullptr) {
                    p.topLevelRect = QRect(reply.value->x, reply.value->y, reply.value->width,
                                           reply.value->height);
                    p.topLevelBorder = reply.value->border_width;
                }
            }
            break;
        default:
            if (p.readsTopLevel()) {
                Freed<xcb_translate_coordinates_reply_t> reply{
                    xcb_translate_coordinates_reply(c_, p.offset, &error)};
                std::free(error);
                // Without an offset finish() can neither place the client nor report a top level,
                // even if the top level's geometry was read.
                if (reply.value != nullptr && reply.value->same_screen) {
                    p.clientOffset = QPoint(reply.value->dst_x, reply.value->dst_y);
                }
            }
            break;
        }
    }

    // Turns the collected replies into the final facts, and must run after the last receive(). A
    // window that vanished halfway is reset to defaults, so no caller sees a mixture of fields
    // read before and after.
    void finish(Pending& p, X11WindowFacts& facts) const {
        if (p.vanished) {
            facts = X11WindowFacts{};
            facts.window = p.window;
            return;
        }
        facts.exists = true;
        facts.border = p.border;
        placeByTopLevel(p);
        // Size and position come from different replies, and one without the other gives no client
        // area. An implausible rectangle is dropped too, but the window still exists.
        if (p.haveSize && p.havePosition) {
            const QRect client(p.x, p.y, p.width, p.height);
            if (X11PropertyValues::plausibleRect(client)) {
                facts.client = client;
            }
        }
        if (!facts.title && netName_) {
            facts.title = netName_;
        }
        // Reached when no 8-bit _NET_WM_NAME was read. One that is present but empty still counts
        // as the title and keeps WM_NAME out.
        if (!facts.title && oldName_) {
            facts.title = oldName_;
        }
        // p.topLevel is never NONE here, as it equals the window. When just part of a separate top
        // level could be read, topLevel stays empty rather than half filled.
        if (p.topLevel == p.window && p.haveSize) {
            // A client without a frame is its own top level.
            facts.topLevel = X11WindowFacts::TopLevel{p.window, p.inParent, p.border, QPoint()};
        } else if (p.readsTopLevel() && p.topLevelRect && p.clientOffset) {
            facts.topLevel = X11WindowFacts::TopLevel{p.topLevel, *p.topLevelRect, p.topLevelBorder,
                                                      *p.clientOffset};
        }
    }

    // The two names live in the fetcher and not in Pending, so they must be cleared before each
    // window is received. Otherwise a window without a title would inherit the one before it.
    void reset() {
        netName_.reset();
        oldName_.reset();
    }

private:
    /// The inside corner of a window whose top level was read with it, in
    /// root coordinates: a top level's geometry is relative to the root
    /// (its parent), and its inside begins past its border.
    static void placeByTopLevel(Pending& p) {
        if (p.topLevel == p.window && p.haveSize) {
            // With the outer corner at (100, 50) and a border of 2, the inside begins at (102,
            // 52).
            p.x = p.inParent.x() + p.border;
            p.y = p.inParent.y() + p.border;
            p.havePosition = true;
        } else if (p.readsTopLevel() && p.topLevelRect && p.clientOffset) {
            // With a frame at (100, 50), a border of 1 and the client at (4, 24) inside it, the
            // client begins at (105, 75). If either reply is missing, the position stays unknown.
            p.x = p.topLevelRect->x() + p.topLevelBorder + p.clientOffset->x();
            p.y = p.topLevelRect->y() + p.topLevelBorder + p.clientOffset->y();
            p.havePosition = true;
        }
    }

    // Takes ownership of the error and frees it, so callers must not use it afterwards. A null
    // error is fine.
    static void noteError(Pending& p, xcb_generic_error_t* error) {
        if (error != nullptr) {
            // The geometry request takes a drawable, so for a window that is gone it reports a bad
            // drawable instead of a bad window. Other errors cost one value but do not make the
            // window vanish.
            if (error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE) {
                p.vanished = true;
            }
            std::free(error);
        }
    }

    // Decodes one property that is known to be present. The type filter of the request is not
    // enough, as some slots accept any type and any client can write any format, so each case
    // checks the format itself or passes it on to the parser.
    void readProperty(PropertySlot slot, xcb_get_property_reply_t* reply, const Pending& p,
                      X11WindowFacts& facts) {
        const void* data = xcb_get_property_value(reply);
        const int length = xcb_get_property_value_length(reply);
        switch (slot) {
        case pidSlot:
            facts.pid = X11PropertyValues::processId(data, reply->format, itemCount(reply));
            break;
        case typeSlot:
            facts.types = atomList(reply);
            break;
        case stateSlot:
            facts.states = atomList(reply);
            break;
        case extentsSlot:
            facts.extents = X11PropertyValues::frameExtents(data, reply->format, itemCount(reply));
            break;
        case clientExtentsSlot:
            facts.clientExtents =
                X11PropertyValues::frameExtents(data, reply->format, itemCount(reply));
            break;
        case transientSlot:
            // The length check keeps memcpy inside the reply, since a property can exist and yet
            // hold no items.
            if (reply->format == 32 && length >= 4) {
                xcb_window_t owner = XCB_WINDOW_NONE;
                std::memcpy(&owner, data, sizeof owner);
                // Some toolkits name the root for "the whole group".
                if (owner != XCB_WINDOW_NONE && owner != p.window && owner != root_) {
                    facts.transientFor = owner;
                }
            }
            break;
        case opacitySlot:
            facts.opacity = X11PropertyValues::opacity(data, reply->format, itemCount(reply));
            break;
        case netNameSlot:
            if (reply->format == 8) {
                netName_ = X11PropertyValues::title(static_cast<const char*>(data), length, true);
                facts.title = netName_;
            }
            break;
        case oldNameSlot:
            // UTF8_STRING, STRING (Latin-1) or COMPOUND_TEXT (read as
            // Latin-1).
            if (reply->format == 8) {
                // Only kept aside here, so that it cannot replace a _NET_WM_NAME already stored in
                // facts.title.
                oldName_ = X11PropertyValues::title(static_cast<const char*>(data), length,
                                                    reply->type == atoms_[X11Atom::UTF8_STRING]);
            }
            break;
        case desktopSlot:
            if (reply->format == 32 && length >= 4) {
                quint32 value = 0;
                std::memcpy(&value, data, sizeof value);
                facts.desktop = value;
            }
            break;
        case classSlot:
            if (reply->format == 8) {
                facts.windowClass =
                    X11PropertyValues::windowClass(static_cast<const char*>(data), length);
            }
            break;
        case gtkIdSlot:
            // Whitespace alone counts as no id, which leaves the window open to the later KDE
            // lookup.
            if (reply->format == 8 && length > 0) {
                const QString id = X11PropertyValues::title(static_cast<const char*>(data),
                                                            qMin(length, 1024), true)
                                       .trimmed();
                if (!id.isEmpty()) {
                    facts.desktopEntryId = id;
                }
            }
            break;
        }
    }

    xcb_connection_t* c_;
    xcb_window_t root_;
    const X11Atoms& atoms_;
    Fields fields_;
    std::vector<PropertyRequest> requests_;
    std::optional<QString> netName_;
    std::optional<QString> oldName_;
};

/// This machine's host name, as clients write it into WM_CLIENT_MACHINE.
const QByteArray& localHostName() {
    // Asked once per process and then reused, so a later change of the host name goes unnoticed.
    // The call may fill one byte less than the array, which keeps a terminating zero; on failure
    // the name is empty and no window counts as local.
    static const QByteArray name = [] {
        char host[256] = {};
        return ::gethostname(host, sizeof host - 1) == 0 ? QByteArray(host) : QByteArray();
    }();
    return name;
}

/// Finds the owner of windows that name none (no _NET_WM_PID, as Tk and
/// older Xt clients): the _NET_WM_PID of their client leader, else the
/// process of the X client that created the window, which the X-Resource
/// extension knows for clients on this machine. The second counts only for
/// windows whose WM_CLIENT_MACHINE is this host: a client forwarded from
/// another machine reaches the server through a local proxy, whose process
/// is not the owner. Two round trips in all, however many windows.
void resolveMissingOwners(xcb_connection_t* connection, const X11Atoms& atoms,
                          QList<X11WindowFacts>& facts) {
    // One window without an owner, with the cookies of its lookups. The index points into facts,
    // which must not be resized while this is in use.
    struct Unowned {
        qsizetype index;
        xcb_get_property_cookie_t leader;
        // The machine name decides whether the X-Resource answer may be used.
        xcb_get_property_cookie_t machine;
        xcb_get_property_cookie_t leaderPid{};
        // Says whether leaderPid holds a real cookie, since a default one must not be waited on.
        bool askedLeader = false;
        bool local = false;
    };
    std::vector<Unowned> unowned;
    // Both requests go out for every such window before any reply is read. Vanished windows are
    // left out.
    for (qsizetype i = 0; i < facts.size(); ++i) {
        if (facts[i].exists && !facts[i].pid) {
            const xcb_window_t w = facts[i].window;
            unowned.push_back({i,
                               xcb_get_property(connection, 0, w, atoms[X11Atom::WM_CLIENT_LEADER],
                                                XCB_ATOM_WINDOW, 0, 1),
                               xcb_get_property(connection, 0, w, XCB_ATOM_WM_CLIENT_MACHINE,
                                                XCB_ATOM_STRING, 0, 64)});
        }
    }
    // Usually every window names its process, and the whole lookup then costs nothing.
    if (unowned.empty()) {
        return;
    }
    // The X clients' processes are asked for with the properties, for every
    // window at once: one request, whose answer names each client by the
    // base of its resource ids, not by the window asked about.
    const xcb_query_extension_reply_t* res = xcb_get_extension_data(connection, &xcb_res_id);
    std::optional<xcb_res_query_client_ids_cookie_t> clientIds;
    if (res != nullptr && res->present) {
        std::vector<xcb_res_client_id_spec_t> specs;
        specs.reserve(unowned.size());
        for (const Unowned& u : unowned) {
            specs.push_back({facts[u.index].window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID});
        }
        clientIds =
            xcb_res_query_client_ids(connection, static_cast<uint32_t>(specs.size()), specs.data());
    }
    // First round of replies. While reading them it queues the leaders' process id requests, which
    // are answered together in the last loop; waiting for each here would cost a round trip per
    // window.
    for (Unowned& u : unowned) {
        xcb_generic_error_t* error = nullptr;
        Freed<xcb_get_property_reply_t> leader{
            xcb_get_property_reply(connection, u.leader, &error)};
        std::free(error);
        error = nullptr;
        Freed<xcb_get_property_reply_t> machine{
            xcb_get_property_reply(connection, u.machine, &error)};
        std::free(error);
        if (leader.value != nullptr && leader.value->format == 32 &&
            xcb_get_property_value_length(leader.value) >= 4) {
            xcb_window_t leaderWindow = XCB_WINDOW_NONE;
            std::memcpy(&leaderWindow, xcb_get_property_value(leader.value), sizeof leaderWindow);
            // A window that is its own leader has already been found to have no usable process id,
            // so it is not asked again.
            if (leaderWindow != XCB_WINDOW_NONE && leaderWindow != facts[u.index].window) {
                u.leaderPid =
                    xcb_get_property(connection, 0, leaderWindow, atoms[X11Atom::_NET_WM_PID],
                                     XCB_ATOM_CARDINAL, 0, 1);
                u.askedLeader = true;
            }
        }
        if (machine.value != nullptr && machine.value->format == 8) {
            QByteArray host(static_cast<const char*>(xcb_get_property_value(machine.value)),
                            xcb_get_property_value_length(machine.value));
            // Some clients store the terminating zero with the name, which would make the
            // comparison fail.
            if (const qsizetype end = host.indexOf('\0'); end >= 0) {
                host.truncate(end);
            }
            // With the local name unknown nothing counts as local, so an empty machine name cannot
            // match an empty host name.
            u.local = !localHostName().isEmpty() &&
                      host.trimmed().compare(localHostName(), Qt::CaseInsensitive) == 0;
        }
    }
    // The bits of a resource id that name the client and not its resource. With a mask of
    // 0x001FFFFF this is 0xFFE00000, so window 0x04600007 belongs to client 0x04600000.
    const uint32_t clientBits = ~xcb_get_setup(connection)->resource_id_mask;
    QHash<uint32_t, qint32> processOfClient;
    if (clientIds) {
        xcb_generic_error_t* error = nullptr;
        Freed<xcb_res_query_client_ids_reply_t> reply{
            xcb_res_query_client_ids_reply(connection, *clientIds, &error)};
        std::free(error);
        if (reply.value != nullptr) {
            for (auto ids = xcb_res_query_client_ids_ids_iterator(reply.value); ids.rem > 0;
                 xcb_res_client_id_value_next(&ids)) {
                // Skips answers of another kind and those without a value, which would otherwise
                // be read past their end.
                if ((ids.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) == 0 ||
                    xcb_res_client_id_value_value_length(ids.data) < 1) {
                    continue;
                }
                if (const std::optional<qint32> pid = X11PropertyValues::processId(
                        xcb_res_client_id_value_value(ids.data), 32, 1)) {
                    // Several windows of one client share this entry. Masking here and at the
                    // lookup below makes both sides use the same key.
                    processOfClient.insert(ids.data->spec.client & clientBits, *pid);
                }
            }
        }
    }
    for (Unowned& u : unowned) {
        X11WindowFacts& f = facts[u.index];
        // The leader's reply is always taken when it was asked for, and its answer wins over the
        // X-Resource one.
        if (u.askedLeader) {
            xcb_generic_error_t* error = nullptr;
            Freed<xcb_get_property_reply_t> pid{
                xcb_get_property_reply(connection, u.leaderPid, &error)};
            std::free(error);
            if (pid.value != nullptr) {
                f.pid = X11PropertyValues::processId(xcb_get_property_value(pid.value),
                                                     pid.value->format, itemCount(pid.value));
            }
        }
        // If this fails as well, the process id stays empty and the window list leaves the window
        // out.
        if (!f.pid && u.local) {
            if (const auto found = processOfClient.constFind(f.window & clientBits);
                found != processOfClient.constEnd()) {
                f.pid = found.value();
            }
        }
    }
}

/// Every window's properties, geometry, position and attributes: with the
/// pipelined strategy every request of every window is sent before the first
/// reply is read.
void readFacts(xcb_connection_t* connection, xcb_window_t root, const X11Atoms& atoms,
               Fields fields, Strategy strategy, const QList<xcb_window_t>& topLevels,
               QList<X11WindowFacts>& result) {
    Fetcher fetcher(connection, root, atoms, fields);
    const int steps = fetcher.stepCount();
    std::vector<Pending> pending(static_cast<size_t>(result.size()));
    X11WindowFacts* out = result.data(); // detached once, not per access
    for (qsizetype i = 0; i < result.size(); ++i) {
        pending[static_cast<size_t>(i)].window = out[i].window;
        // The list of top levels may be shorter than the windows, or empty. Windows beyond its end
        // keep NONE and have their position translated to the root instead.
        if (i < topLevels.size()) {
            pending[static_cast<size_t>(i)].topLevel = topLevels[i];
        }
    }
    // The replies then arrive while later ones are still being made, so the total wait is near one
    // round trip. The sequential strategy sends inside the reading loop and pays one for each
    // request.
    if (strategy == Strategy::pipelined) {
        for (Pending& p : pending) {
            for (int step = 0; step < steps; ++step) {
                fetcher.send(p, step);
            }
        }
        xcb_flush(connection);
    }
    for (qsizetype i = 0; i < result.size(); ++i) {
        Pending& p = pending[static_cast<size_t>(i)];
        // Needed for each window, because one fetcher serves them all and carries the titles
        // between steps.
        fetcher.reset();
        for (int step = 0; step < steps; ++step) {
            if (strategy == Strategy::sequential) {
                fetcher.send(p, step);
            }
            fetcher.receive(p, step, out[i]);
        }
        fetcher.finish(p, out[i]);
    }
}

/// The KDE desktop-file name is rare: asked only for the windows that named
/// no GTK application id, again all at once.
void readKdeDesktopFiles(xcb_connection_t* connection, const X11Atoms& atoms,
                         QList<X11WindowFacts>& result) {
    const xcb_atom_t kde = atoms[X11Atom::_KDE_NET_WM_DESKTOP_FILE];
    if (kde == XCB_ATOM_NONE) {
        return;
    }
    X11WindowFacts* out = result.data();
    // Each cookie is kept with its window's index, because the windows asked are only some of the
    // result.
    std::vector<std::pair<qsizetype, xcb_get_property_cookie_t>> cookies;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (out[i].exists && !out[i].desktopEntryId) {
            cookies.emplace_back(
                i, xcb_get_property(connection, 0, out[i].window, kde, XCB_ATOM_ANY, 0, 256));
        }
    }
    for (auto& [i, cookie] : cookies) {
        xcb_generic_error_t* error = nullptr;
        Freed<xcb_get_property_reply_t> reply{xcb_get_property_reply(connection, cookie, &error)};
        std::free(error);
        if (reply.value != nullptr && reply.value->format == 8) {
            const QString id = X11PropertyValues::title(
                                   static_cast<const char*>(xcb_get_property_value(reply.value)),
                                   qMin(xcb_get_property_value_length(reply.value), 1024), true)
                                   .trimmed();
            if (!id.isEmpty()) {
                out[i].desktopEntryId = id;
            }
        }
    }
}

/// The children of the root window from a query_tree reply; none when it
/// failed.
QSet<xcb_window_t> rootChildren(xcb_connection_t* connection, xcb_query_tree_cookie_t cookie) {
    xcb_generic_error_t* error = nullptr;
    Freed<xcb_query_tree_reply_t> reply{xcb_query_tree_reply(connection, cookie, &error)};
    std::free(error);
    QSet<xcb_window_t> children;
    // An empty set is harmless to the caller: it then finds each top level by asking for one more
    // parent.
    if (reply.value == nullptr) {
        return children;
    }
    const xcb_window_t* data = xcb_query_tree_children(reply.value);
    const int count = xcb_query_tree_children_length(reply.value);
    children.reserve(count);
    for (int i = 0; i < count; ++i) {
        children.insert(data[i]);
    }
    return children;
}

} // namespace

// The stages depend on their order: owners are looked for only where readFacts() found a window
// without one, and the KDE name only where no GTK id was stored. Duplicates in windows are read
// twice and give two entries.
QList<X11WindowFacts> fetch(xcb_connection_t* connection, xcb_window_t root, const X11Atoms& atoms,
                            const QList<xcb_window_t>& windows, Fields fields, Strategy strategy,
                            const QList<xcb_window_t>& topLevels) {
    QList<X11WindowFacts> result(windows.size());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        result[i].window = windows[i];
    }
    readFacts(connection, root, atoms, fields, strategy, topLevels, result);
    resolveMissingOwners(connection, atoms, result);
    if (fields.application) {
        readKdeDesktopFiles(connection, atoms, result);
    }
    return result;
}

// Climbs from every window towards the root in step, one level per pass, and returns for each the
// ancestor that is a direct child of the root. For root > frame > wrapper > client, the client's
// first pass finds wrapper, and the second sees that wrapper's parent is among the root's children
// and answers frame. Entries stay NONE for windows that vanished or are nested too deep.
QList<xcb_window_t> topLevelAncestors(xcb_connection_t* connection, xcb_window_t root,
                                      const QList<xcb_window_t>& windows) {
    // Window managers nest a client one to three windows deep; deeper than
    // this is not followed.
    constexpr int kMaxDepth = 8;
    QList<xcb_window_t> result(windows.size(), XCB_WINDOW_NONE);
    if (windows.isEmpty()) {
        return result;
    }
    // Starts as the windows themselves and moves up a parent per pass, while the index keeps
    // pointing at the original window.
    QList<xcb_window_t> current = windows;
    QList<qsizetype> open; // indexes whose top level is not known yet
    for (qsizetype i = 0; i < windows.size(); ++i) {
        open.append(i);
    }
    // The root's children, asked with the first level: a parent among them
    // is the top level, without asking it for its own parent (a frame
    // made after this reply is found one level later, as without them).
    const xcb_query_tree_cookie_t rootCookie = xcb_query_tree(connection, root);
    std::optional<QSet<xcb_window_t>> topLevels;
    for (int depth = 0; depth < kMaxDepth && !open.isEmpty(); ++depth) {
        // One level for every open window at once: one round trip.
        std::vector<xcb_query_tree_cookie_t> cookies;
        cookies.reserve(static_cast<size_t>(open.size()));
        for (const qsizetype i : std::as_const(open)) {
            cookies.push_back(xcb_query_tree(connection, current[i]));
        }
        if (!topLevels) {
            // Read after the level's own requests are queued, so both share a round trip. The list
            // is not empty here, so the loop runs at least once and the root's reply is always
            // taken.
            topLevels = rootChildren(connection, rootCookie);
        }
        QList<qsizetype> next;
        for (size_t k = 0; k < cookies.size(); ++k) {
            const qsizetype i = open[static_cast<qsizetype>(k)];
            xcb_generic_error_t* error = nullptr;
            Freed<xcb_query_tree_reply_t> reply{
                xcb_query_tree_reply(connection, cookies[k], &error)};
            std::free(error);
            if (reply.value == nullptr || reply.value->parent == XCB_WINDOW_NONE) {
                continue; // vanished: no frame
            }
            // The window reached is itself a child of the root: on the first pass this means a
            // client without a frame.
            if (reply.value->parent == root) {
                result[i] = current[i];
            } else if (topLevels->contains(reply.value->parent)) {
                result[i] = reply.value->parent;
            } else {
                current[i] = reply.value->parent;
                next.append(i);
            }
        }
        open = std::move(next);
    }
    return result;
}

// Nothing means the list could not be read or is not a window list, while an empty list means
// there are no windows. Callers can so tell a window manager without this property from an empty
// desktop.
std::optional<QList<xcb_window_t>> windowListProperty(xcb_connection_t* connection,
                                                      xcb_window_t root, xcb_atom_t property) {
    if (property == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    xcb_generic_error_t* error = nullptr;
    // The reply says when there are more, which are then ignored.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, property, XCB_ATOM_WINDOW, 0, kMaxListedWindows),
        &error);
    std::free(error);
    if (reply == nullptr) {
        return std::nullopt;
    }
    std::optional<QList<xcb_window_t>> result;
    if (reply->type == XCB_ATOM_WINDOW && reply->format == 32) {
        const int count = xcb_get_property_value_length(reply) / 4;
        const auto* data = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        QList<xcb_window_t> windows;
        QSet<xcb_window_t> seen;
        windows.reserve(count);
        for (int i = 0; i < count; ++i) {
            // A repeated window keeps its first place: 5, 7, 5 becomes 5, 7. Order matters, as a
            // stacking list carries its meaning in it.
            if (data[i] != XCB_WINDOW_NONE && !seen.contains(data[i])) {
                seen.insert(data[i]);
                windows.append(data[i]);
            }
        }
        result = std::move(windows);
    }
    std::free(reply);
    return result;
}

// Waits for a round trip on every call, so it suits single values and not loops over windows. A
// missing property, another type, a vanished window and a property without items all give nothing.
std::optional<quint32> cardinal(xcb_connection_t* connection, xcb_window_t window,
                                xcb_atom_t property, xcb_atom_t type) {
    if (property == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    xcb_generic_error_t* error = nullptr;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1), &error);
    std::free(error);
    std::optional<quint32> value;
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        quint32 v = 0;
        std::memcpy(&v, xcb_get_property_value(reply), sizeof v);
        value = v;
    }
    std::free(reply);
    return value;
}

// Only queues one request per window and neither flushes nor waits, so the caller can do other
// work before take(). The connection must outlive this object, which uses it again in take() and
// in the destructor.
StatesRead::StatesRead(xcb_connection_t* connection, const X11Atoms& atoms,
                       QList<xcb_window_t> windows)
    : connection_(connection), windows_(std::move(windows)) {
    cookies_.reserve(windows_.size());
    for (const xcb_window_t window : std::as_const(windows_)) {
        cookies_.append(xcb_get_property(connection_, 0, window, atoms[X11Atom::_NET_WM_STATE],
                                         XCB_ATOM_ATOM, 0, kStateItems));
    }
}

// Replies that were never taken are discarded, since xcb would otherwise keep them for good. After
// take() the list is empty and nothing happens.
StatesRead::~StatesRead() {
    for (const xcb_get_property_cookie_t cookie : std::as_const(cookies_)) {
        xcb_discard_reply(connection_, cookie.sequence);
    }
}

// Answers in the order of the windows. An error, such as a vanished window, leaves nothing at its
// place, while a window without the property gives an empty list.
QList<std::optional<QList<xcb_atom_t>>> StatesRead::take() {
    QList<std::optional<QList<xcb_atom_t>>> states(windows_.size());
    for (qsizetype i = 0; i < cookies_.size(); ++i) {
        xcb_generic_error_t* error = nullptr;
        Freed<xcb_get_property_reply_t> reply{
            xcb_get_property_reply(connection_, cookies_[i], &error)};
        if (error != nullptr) {
            std::free(error);
            continue;
        }
        states[i] = reply.value != nullptr && reply.value->type != XCB_ATOM_NONE
                        ? atomList(reply.value)
                        : QList<xcb_atom_t>();
    }
    // The replies are used up, and discarding or reading them again would be wrong. A second
    // take() therefore returns nothing for every window.
    cookies_.clear();
    return states;
}

} // namespace X11WindowQuery
