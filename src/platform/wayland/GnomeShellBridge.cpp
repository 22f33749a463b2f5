/*
 * Speaks D-Bus with our shell extension and turns its signals into callbacks. Calls whose answer
 * matters wait for it, up to a deadline, and read an error or an empty reply as no result; the
 * others are sent without waiting and their failure goes unnoticed. The extension's version is
 * cached while it stays on the bus, and decides which form of SetOverlay is sent. When the
 * extension is absent, problem() asks the shell itself what state it is in and problemFor() turns
 * that into a setup problem. Waiting calls block the calling thread.
 */
#include "platform/wayland/GnomeShellBridge.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

/// A glass rectangle as D-Bus carries it: (iiii).
struct GlassRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace

// Has to stand at global scope, which is why the unnamed namespace is closed before it and opened
// again after it.
Q_DECLARE_METATYPE(GlassRect)

namespace {

// Writes the four numbers in the order the reader below takes them; both operators must change
// together. Registering the type needs both, although this code only sends rectangles.
QDBusArgument& operator<<(QDBusArgument& argument, const GlassRect& rect) {
    argument.beginStructure();
    argument << rect.x << rect.y << rect.width << rect.height;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, GlassRect& rect) {
    argument.beginStructure();
    argument >> rect.x >> rect.y >> rect.width >> rect.height;
    argument.endStructure();
    return argument;
}

const QString kService = QStringLiteral("com.ulvenor.ombry.Shell");
const QString kPath = QStringLiteral("/com/ulvenor/ombry/Shell");
const QString kInterface = QStringLiteral("com.ulvenor.ombry.Shell1");
// The longest a waiting call to the extension may hold up its caller.
constexpr int kDeadlineMs = 1000;

// Only builds the message; the caller chooses whether to wait for the reply.
QDBusMessage call(const QString& method, const QList<QVariant>& args = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(args);
    return message;
}

bool installedOnDisk() {
    QStringList roots;
    roots << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    roots << QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The metadata file is what counts, so an empty folder left behind is not an installed
    // extension. A root listed twice merely costs a second look.
    for (const QString& root : std::as_const(roots)) {
        if (QFileInfo::exists(root + QStringLiteral("/gnome-shell/extensions/") +
                              GnomeShellBridge::extensionUuid + QStringLiteral("/metadata.json"))) {
            return true;
        }
    }
    return false;
}

} // namespace

const QString GnomeShellBridge::extensionUuid = QStringLiteral("ombry@ulvenor.com");

GnomeShellBridge::GnomeShellBridge() : GnomeShellBridge(QDBusConnection::sessionBus()) {}

GnomeShellBridge::GnomeShellBridge(const QDBusConnection& bus) : bus_(bus) {
    // Must come before the first setOverlay(): a QVariant holding the list can be written to the
    // bus only once both types are registered.
    qDBusRegisterMetaType<GlassRect>();
    qDBusRegisterMetaType<QList<GlassRect>>();
    // Without a bus nothing is subscribed or watched, and present() answers false.
    if (!bus.isConnected()) {
        return;
    }
    // The slot is named as text and looked up at run time, so renaming windowsChanged() or
    // shortcutPressed() without changing these lines still compiles but loses the signal.
    bus_.connect(kService, kPath, kInterface, QStringLiteral("WindowsChanged"), this,
                 SLOT(windowsChanged()));
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ShortcutPressed"), this,
                 SLOT(shortcutPressed()));
    watcher_ = new QDBusServiceWatcher(kService, bus_,
                                       QDBusServiceWatcher::WatchForRegistration |
                                           QDBusServiceWatcher::WatchForUnregistration,
                                       this);
    connect(watcher_, &QDBusServiceWatcher::serviceRegistered, this, [this]() {
        // Whoever answers now may be another version. The cache is emptied before the callback,
        // which goes on to ask problem() and through it the version.
        version_.reset();
        if (onPresenceChanged) {
            onPresenceChanged(true);
        }
    });
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this]() {
        version_.reset();
        if (onPresenceChanged) {
            onPresenceChanged(false);
        }
    });
}

GnomeShellBridge::~GnomeShellBridge() = default;

bool GnomeShellBridge::connected() const {
    return bus_.isConnected();
}

bool GnomeShellBridge::present() const {
    // The connection is tested first, so that its interface is not used while it is down. A failed
    // query yields false and so counts as absent.
    return bus_.isConnected() && bus_.interface()->isServiceRegistered(kService).value();
}

// The text is passed on unparsed; nullopt means that no usable reply came within the deadline.
std::optional<QByteArray> GnomeShellBridge::windowsJson() const {
    const QDBusMessage reply =
        bus_.call(call(QStringLiteral("GetWindows")), QDBus::Block, kDeadlineMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    return reply.arguments().first().toString().toUtf8();
}

// True only when the extension replied and its first value is true; a timeout therefore looks the
// same as a refusal.
bool GnomeShellBridge::activate(quint64 window) {
    const QDBusMessage reply = bus_.call(
        call(QStringLiteral("Activate"), {QVariant::fromValue(window)}), QDBus::Block, kDeadlineMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().toBool();
}

void GnomeShellBridge::setBackdrop(const QString& appId, quint64 below, double sigma,
                                   const QRect& rect) {
    // fromValue() keeps the window number an unsigned 64-bit value on the bus, the type the
    // argument list settles on; the rectangle travels as four separate integers.
    bus_.asyncCall(
        call(QStringLiteral("SetBackdrop"), {appId, QVariant::fromValue(below), sigma, rect.x(),
                                             rect.y(), rect.width(), rect.height()}));
}

void GnomeShellBridge::removeBackdrop(const QString& appId) {
    // Waits, unlike setBackdrop(), because orderOut() hides the toplevel right afterwards. The
    // reply itself is not looked at.
    bus_.call(call(QStringLiteral("RemoveBackdrop"), {appId}), QDBus::Block, kDeadlineMs);
}

std::optional<uint> GnomeShellBridge::extensionVersion() const {
    if (!version_) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        message.setArguments({kInterface, QStringLiteral("Version")});
        const QDBusMessage reply = bus_.call(message, QDBus::Block, kDeadlineMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return std::nullopt; // asked again next time
        }
        // Properties.Get wraps its result in a variant, which has to be unwrapped before the
        // number can be read.
        version_ = qdbus_cast<QDBusVariant>(reply.arguments().first()).variant().toUInt();
    }
    return version_;
}

bool GnomeShellBridge::overlayBlurs() const {
    const std::optional<uint> version = extensionVersion();
    // An unknown version counts as no blur, so setOverlay() then falls back to the short form.
    return version && *version >= overlayBlurVersion;
}

void GnomeShellBridge::setOverlay(const QString& key, const QString& path, int x, int y,
                                  double sigma, const QList<QRect>& glass) {
    // The short form has four arguments and drops sigma and the glass. paintPicture() asks
    // overlayBlurs() too and paints a flat sheet in that case, so picture and message agree.
    if (!overlayBlurs()) {
        bus_.asyncCall(call(QStringLiteral("SetOverlay"), {key, path, x, y}));
        return;
    }
    QList<GlassRect> rects;
    rects.reserve(glass.size());
    for (const QRect& r : glass) {
        rects.append({r.x(), r.y(), r.width(), r.height()});
    }
    // An empty list still goes out typed as an array of rectangles, since its type comes from the
    // registration and not from its content.
    bus_.asyncCall(
        call(QStringLiteral("SetOverlay"), {key, path, x, y, sigma, QVariant::fromValue(rects)}));
}

// False covers both a refusal and no reply in time.
bool GnomeShellBridge::grabShortcut(const QString& accelerator) {
    const QDBusMessage reply =
        bus_.call(call(QStringLiteral("GrabShortcut"), {accelerator}), QDBus::Block, kDeadlineMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().toBool();
}

void GnomeShellBridge::releaseShortcut() {
    bus_.asyncCall(call(QStringLiteral("ReleaseShortcut")));
}

void GnomeShellBridge::windowsChanged() {
    // An empty std::function throws when called, and the signal may arrive before a callback is
    // set.
    if (onWindowsChanged) {
        onWindowsChanged();
    }
}

void GnomeShellBridge::shortcutPressed() {
    if (onShortcutPressed) {
        onShortcutPressed();
    }
}

QString GnomeShellBridge::busProblem() {
    return QStringLiteral("The session bus cannot be reached, so GNOME Shell cannot be asked about "
                          "the windows.");
}

std::optional<OmbrySetupProblem> GnomeShellBridge::problem() const {
    // A missing bus is reported by makeGnomePlatform() through busProblem(), not as a setup
    // problem.
    if (!connected()) {
        return std::nullopt;
    }
    if (present()) {
        // The shell runs the extension it loaded at login, which may be
        // older than the one installed since.
        const std::optional<uint> version = extensionVersion();
        // A version that could not be read is not called outdated: the extension is present, so no
        // problem is reported.
        if (version && *version < overlayBlurVersion) {
            return OmbrySetupProblem{OmbrySetupProblem::Kind::extensionOutdated, extensionUuid,
                                     QString()};
        }
        return std::nullopt;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
        QStringLiteral("org.gnome.Shell.Extensions"), QStringLiteral("GetExtensionInfo"));
    message.setArguments({extensionUuid});
    // Gets a longer deadline than calls to the extension, and is made only when the extension is
    // not on the bus.
    const QDBusMessage reply = bus_.call(message, QDBus::Block, 3000);
    std::optional<int> state;
    QString error;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        const QVariantMap info = qdbus_cast<QVariantMap>(reply.arguments().first());
        // A reply without a state is treated like no reply: state stays empty and the files on
        // disk decide.
        if (info.contains(QStringLiteral("state"))) {
            // Read as a floating-point number and cut to a whole one, so 1.0 selects case 1.
            state = static_cast<int>(info.value(QStringLiteral("state")).toDouble());
            error = info.value(QStringLiteral("error")).toString();
        }
    }
    return problemFor(state, installedOnDisk(), error);
}

// Depends on its arguments alone. The disk matters only when the shell gave no state: no state
// with the files present means installedAfterLogin, without them notInstalled.
OmbrySetupProblem GnomeShellBridge::problemFor(std::optional<int> shellState, bool installed,
                                               const QString& error) {
    using Kind = OmbrySetupProblem::Kind;
    auto problem = [](Kind kind, const QString& detail = QString()) {
        return OmbrySetupProblem{kind, extensionUuid, detail};
    };
    if (!shellState) {
        return problem(installed ? Kind::installedAfterLogin : Kind::notInstalled);
    }
    switch (*shellState) {
    case 1: // enabled, but not on the bus (yet)
        return problem(Kind::notAnswering);
    case 3:
        // The one case that passes on the shell's error text; the others leave the detail empty.
        return problem(Kind::failedToLoad, error);
    case 4:
        return problem(Kind::wrongShellVersion);
    // The shell's state wins here even if installed is true.
    case 99:
        return problem(Kind::notInstalled);
    default: // disabled, initialized, downloading
        return problem(Kind::notEnabled);
    }
}
