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
//                ombry:edSignature="Base64 of the 64-byte Ed25519 signature"/>
//   </item>
//
// The signature covers the package's bytes exactly. Items lacking a valid
// version, package address, length or signature are skipped.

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

namespace OmbryAppcast {

/// The namespace of the feed's own elements and attributes.
inline constexpr const char* xmlNamespace = "https://ulvenor.com/xml/ombry-updates";

/// The valid items of a feed document, in document order; nothing when the
/// document is not well-formed RSS.
std::optional<QList<OmbryAppcastItem>> parse(const QByteArray& document);

/// The item with the highest version among those for channel (or for every
/// channel); nothing when there is none.
std::optional<OmbryAppcastItem> newest(const QList<OmbryAppcastItem>& items,
                                       const QString& channel);

} // namespace OmbryAppcast
