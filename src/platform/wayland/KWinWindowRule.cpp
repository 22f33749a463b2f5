/*
 * Puts a forced rule for the backdrop window into the user's kwinrulesrc and takes it out again.
 * Both ways read the whole file as text, let KWinRuleFile work out the new text, write it back and
 * ask KWin over D-Bus to reconfigure. installed_ links the two: it is set once the rule is on
 * disk, and removal, which the destructor also runs, does nothing without it.
 */
#include "platform/wayland/KWinWindowRule.h"

#include "platform/wayland/KWinRuleFile.h"

#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// QSaveFile replaces the target only at commit, so a failed write leaves the old rules whole.
bool write(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

} // namespace

KWinWindowRule::~KWinWindowRule() {
    remove();
}

QString KWinWindowRule::path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kwinrulesrc");
}

bool KWinWindowRule::install(const QString& title, const QRect& place) {
    const QString file = path();
    // Asked only until an install succeeds: after that the file may exist because of us, and
    // removal would then keep a file we made.
    if (!installed_) {
        fileExisted_ = QFile::exists(file);
    }
    // Rule values: 2 forces the setting; title match 1 is an exact match.
    const KWinRuleFile::Entries entries{
        {QStringLiteral("Description"), QStringLiteral("ulvenor-ombry backdrop (while it runs)")},
        {QStringLiteral("title"), title},
        {QStringLiteral("titlematch"), QStringLiteral("1")},
        {QStringLiteral("acceptfocus"), QStringLiteral("false")},
        {QStringLiteral("acceptfocusrule"), QStringLiteral("2")},
        {QStringLiteral("skiptaskbar"), QStringLiteral("true")},
        {QStringLiteral("skiptaskbarrule"), QStringLiteral("2")},
        {QStringLiteral("skipswitcher"), QStringLiteral("true")},
        {QStringLiteral("skipswitcherrule"), QStringLiteral("2")},
        {QStringLiteral("skippager"), QStringLiteral("true")},
        {QStringLiteral("skippagerrule"), QStringLiteral("2")},
        {QStringLiteral("noborder"), QStringLiteral("true")},
        {QStringLiteral("noborderrule"), QStringLiteral("2")},
        {QStringLiteral("position"), QStringLiteral("%1,%2").arg(place.x()).arg(place.y())},
        {QStringLiteral("positionrule"), QStringLiteral("2")},
        {QStringLiteral("size"), QStringLiteral("%1,%2").arg(place.width()).arg(place.height())},
        {QStringLiteral("sizerule"), QStringLiteral("2")},
    };
    if (!write(file, KWinRuleFile::withRule(read(file), QLatin1String(group), entries))) {
        return false;
    }
    installed_ = true;
    reconfigure();
    return true;
}

void KWinWindowRule::remove() {
    if (!installed_) {
        return;
    }
    // Cleared first, so the destructor does nothing after an explicit remove().
    installed_ = false;
    const QString file = path();
    const QString rest = KWinRuleFile::withoutRule(read(file), QLatin1String(group));
    // A file we made holds nothing else once our rule is out: it goes.
    const bool onlyGeneral =
        rest.count(QLatin1Char('[')) <= 1 && rest.contains(QLatin1String("count=0"));
    // With just [General] and count=0 left there is one bracket, and a file we made is deleted; a
    // second group makes two brackets, and the text is written back.
    if (!fileExisted_ && onlyGeneral) {
        QFile::remove(file);
    } else {
        write(file, rest);
    }
    reconfigure();
}

// Waits up to 3 s for the reply and ignores it, so a silent KWin does not make install() fail.
void KWinWindowRule::reconfigure() {
    bus_.call(QDBusMessage::createMethodCall(
                  QStringLiteral("org.kde.KWin"), QStringLiteral("/KWin"),
                  QStringLiteral("org.kde.KWin"), QStringLiteral("reconfigure")),
              QDBus::Block, 3000);
}
