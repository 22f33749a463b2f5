/*
 * Builds the exact bytes a release signature is checked against, from the item's parsed fields and
 * a hash of the given package.
 */
#include "app/updates/OmbryReleaseStatement.h"

#include "app/updates/OmbryAppcast.h"

#include <QCryptographicHash>

QByteArray OmbryReleaseStatement::forItem(const OmbryAppcastItem& item, const QByteArray& package) {
    QByteArray text = "ulvenor-ombry release 1\n";
    text += "version: " + item.version.toUtf8() + '\n';
    text += "channel: " + item.channel.toUtf8() + '\n';
    text += "length: " + QByteArray::number(item.length) + '\n';
    text +=
        "sha256: " + QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex() + '\n';
    text += "notes:\n";
    // Added as they stand, with no closing line break.
    text += item.notes.toUtf8();
    return text;
}
