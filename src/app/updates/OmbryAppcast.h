#pragma once

// The update feed: an RSS 2.0 document whose items describe releases, with
// the extra elements of the namespace "https://ulvenor.com/xml/ombry-updates"
// (prefix "ombry" below):
//
//   <item>
//     <title>ULVENOR OMBRY 0.5.0</title>
//     <ombry:version>0.5.0</ombry:version>
//     <ombry:channel>stable</ombry:channel>      (optional: every channel)
//     <description>What changed, as plain text.</description>
//     <enclosure url="https://…/ulvenor-ombry_0.5.0_amd64.deb" length="123456"
//                type="application/vnd.debian.binary-package"
//                ombry:releaseSignature="Base64 of the 64-byte Ed25519 signature"/>
//   </item>
//
// The signature covers the release statement (OmbryReleaseStatement.h): the
// version, channel, notes and length with the package's SHA-256, so nothing
// the offer shows can be changed without the key. An item's version must be
// one ombryCompareVersions understands and its channel letters, digits, '.',
// '_' or '-' (at most 32). Items lacking a valid version, channel, package
// address, length or signature are not offered; they are kept apart, so a
// check can tell "nothing newer" from "something newer we cannot trust".
// The older "ombry:edSignature" (over the package bytes only) is ignored.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

struct OmbryAppcastItem {
    QString title;
    QString version;
    /// Empty when the item is for every channel.
    QString channel;
    QString notes;
    QUrl packageUrl;
    qint64 length = 0;
    QString type;
    /// The raw 64-byte signature.
    QByteArray signature;
};

/// A feed's items: the usable ones, and those refused (as far as they
/// could be read).
struct OmbryAppcastFeed {
    QList<OmbryAppcastItem> items;
    QList<OmbryAppcastItem> refused;
};

namespace OmbryAppcast {

/// The namespace of the feed's own elements and attributes.
inline constexpr const char* xmlNamespace = "https://ulvenor.com/xml/ombry-updates";

/// The items of a feed document, in document order; nothing when the
/// document is not well-formed RSS.
std::optional<OmbryAppcastFeed> parse(const QByteArray& document);

/// The item with the highest version among those for channel (or for every
/// channel); nothing when there is none.
std::optional<OmbryAppcastItem> newest(const QList<OmbryAppcastItem>& items,
                                       const QString& channel);

/// Whether one of the refused items for channel (or for every channel)
/// claims a release newer than current: its version, or the numbers its
/// unusable version starts with, is newer.
bool refusedClaimNewer(const QList<OmbryAppcastItem>& refused, const QString& channel,
                       const QString& current);

} // namespace OmbryAppcast
