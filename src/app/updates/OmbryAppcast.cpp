/*
 * Reads the update feed in one forward pass and picks releases from it. Each item is parsed as far
 * as possible and then sorted into usable or refused, so one bad item does not cost the others,
 * whereas an XML error discards the whole feed. The two selection functions work on those lists
 * with the same channel rule: one finds the highest usable version, the other tells whether a
 * refused item claims to be newer. Signatures are checked only for their form here, not against a
 * key.
 */
#include "app/updates/OmbryAppcast.h"

#include "app/updates/OmbryVersion.h"

#include <QXmlStreamReader>

namespace OmbryAppcast {

namespace {

bool isOurs(const QXmlStreamReader& reader) {
    return reader.namespaceUri() == QLatin1String(xmlNamespace);
}

std::optional<QByteArray> signatureFrom(const QString& text) {
    // Strict decoding makes a stray character inside the text an error instead of skipping it.
    const QByteArray::FromBase64Result result = QByteArray::fromBase64Encoding(
        text.trimmed().toLatin1(),
        QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok ||
        result.decoded.size() != 64) {
        return std::nullopt;
    }
    return result.decoded;
}

// The notes without ASCII white space at either end: what the signing script
// can reproduce byte for byte (other spaces are part of the text).
QString asciiTrimmed(const QString& text) {
    const auto blank = [](QChar c) {
        // The range from tab to carriage return also takes in line feed, vertical tab and form
        // feed.
        return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin])) {
        ++begin;
    }
    while (end > begin && blank(text[end - 1])) {
        --end;
    }
    return text.mid(begin, end - begin);
}

bool isChannelName(const QString& text) {
    // Empty text passes the loop below and is accepted, which an item without a channel element
    // relies on.
    if (text.size() > 32) {
        return false;
    }
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
              (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
              c == QLatin1Char('_') || c == QLatin1Char('-'))) {
            return false;
        }
    }
    return true;
}

/// Reads one <item>; the reader stands on its start element. valid says
/// whether it may be offered.
OmbryAppcastItem readItem(QXmlStreamReader& reader, bool* valid) {
    OmbryAppcastItem item;
    bool signatureOk = false;
    // Each branch must consume its element up to the end tag; otherwise the next call would meet
    // that end tag and stop the loop, losing the elements that follow.
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (isOurs(reader) && name == QLatin1String("version")) {
            // A child element inside a text element raises a reader error, which makes the whole
            // document fail in parse.
            item.version = reader.readElementText().trimmed();
        } else if (isOurs(reader) && name == QLatin1String("channel")) {
            item.channel = reader.readElementText().trimmed();
        } else if (reader.namespaceUri().isEmpty() && name == QLatin1String("title")) {
            item.title = reader.readElementText().trimmed();
        } else if (reader.namespaceUri().isEmpty() && name == QLatin1String("description")) {
            item.notes = asciiTrimmed(reader.readElementText());
        } else if (reader.namespaceUri().isEmpty() && name == QLatin1String("enclosure")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            item.packageUrl =
                QUrl(attributes.value(QLatin1String("url")).toString().trimmed(), QUrl::StrictMode);
            bool ok = false;
            item.length = attributes.value(QLatin1String("length")).toLongLong(&ok);
            if (!ok) {
                // A missing or unreadable length becomes zero, which the final test refuses.
                item.length = 0;
            }
            item.type = attributes.value(QLatin1String("type")).toString();
            if (const std::optional<QByteArray> signature = signatureFrom(
                    attributes.value(QLatin1String(xmlNamespace), QLatin1String("releaseSignature"))
                        .toString())) {
                item.signature = *signature;
                signatureOk = true;
            }
            reader.skipCurrentElement();
        } else {
            reader.skipCurrentElement();
        }
    }
    *valid = ombryIsVersion(item.version) && isChannelName(item.channel) &&
             item.packageUrl.isValid() && !item.packageUrl.isRelative() && item.length > 0 &&
             signatureOk;
    return item;
}

} // namespace

std::optional<OmbryAppcastFeed> parse(const QByteArray& document) {
    QXmlStreamReader reader(document);
    OmbryAppcastFeed feed;
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("rss")) {
        return std::nullopt;
    }
    bool sawChannel = false;
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("channel")) {
            reader.skipCurrentElement();
            continue;
        }
        sawChannel = true;
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("item") && reader.namespaceUri().isEmpty()) {
                bool valid = false;
                OmbryAppcastItem item = readItem(reader, &valid);
                (valid ? feed.items : feed.refused).append(std::move(item));
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    // The loops end alike at the document's end and on an XML error, so this test is what keeps a
    // truncated feed from passing as a shorter one.
    if (reader.hasError() || !sawChannel) {
        return std::nullopt;
    }
    return feed;
}

std::optional<OmbryAppcastItem> newest(const QList<OmbryAppcastItem>& items,
                                       const QString& channel) {
    std::optional<OmbryAppcastItem> best;
    for (const OmbryAppcastItem& item : items) {
        // An item for every channel passes; otherwise the names must match exactly, case included.
        if (!item.channel.isEmpty() && item.channel != channel) {
            continue;
        }
        // Versions that cannot be compared count as equal, and equal ones keep the earlier item:
        // of 0.4.0, 0.5.0 and 0.5.0, the second is returned.
        if (!best || ombryCompareVersions(item.version, best->version).value_or(0) > 0) {
            best = item;
        }
    }
    return best;
}

bool refusedClaimNewer(const QList<OmbryAppcastItem>& refused, const QString& channel,
                       const QString& current) {
    for (const OmbryAppcastItem& item : refused) {
        if (!item.channel.isEmpty() && item.channel != channel) {
            continue;
        }
        const QString claimed =
            ombryIsVersion(item.version) ? item.version : ombryLeadingVersionNumbers(item.version);
        // No leading number means no claim. With current 0.5.0, a refused 0.6.0 returns true and a
        // refused 0.5.0 does not.
        if (!claimed.isEmpty() && ombryCompareVersions(claimed, current).value_or(0) > 0) {
            return true;
        }
    }
    return false;
}

} // namespace OmbryAppcast
