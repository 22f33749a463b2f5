#include "app/updates/OmbryAppcast.h"

#include "app/updates/OmbryVersion.h"

#include <QXmlStreamReader>

namespace OmbryAppcast {

namespace {

bool isOurs(const QXmlStreamReader& reader) {
    return reader.namespaceUri() == QLatin1String(xmlNamespace);
}

std::optional<QByteArray> signatureFrom(const QString& text) {
    const QByteArray::FromBase64Result result = QByteArray::fromBase64Encoding(
        text.trimmed().toLatin1(),
        QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok ||
        result.decoded.size() != 64) {
        return std::nullopt;
    }
    return result.decoded;
}

/// Reads one <item>; the reader stands on its start element.
std::optional<OmbryAppcastItem> readItem(QXmlStreamReader& reader) {
    OmbryAppcastItem item;
    bool signatureOk = false;
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (isOurs(reader) && name == QLatin1String("version")) {
            item.version = reader.readElementText().trimmed();
        } else if (isOurs(reader) && name == QLatin1String("channel")) {
            item.channel = reader.readElementText().trimmed();
        } else if (reader.namespaceUri().isEmpty() && name == QLatin1String("title")) {
            item.title = reader.readElementText().trimmed();
        } else if (reader.namespaceUri().isEmpty() && name == QLatin1String("description")) {
            item.notes = reader.readElementText().trimmed();
        } else if (reader.namespaceUri().isEmpty() && name == QLatin1String("enclosure")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            item.packageUrl =
                QUrl(attributes.value(QLatin1String("url")).toString().trimmed(), QUrl::StrictMode);
            bool ok = false;
            item.length = attributes.value(QLatin1String("length")).toLongLong(&ok);
            if (!ok) {
                item.length = 0;
            }
            item.type = attributes.value(QLatin1String("type")).toString();
            if (const std::optional<QByteArray> signature = signatureFrom(
                    attributes.value(QLatin1String(xmlNamespace), QLatin1String("edSignature"))
                        .toString())) {
                item.signature = *signature;
                signatureOk = true;
            }
            reader.skipCurrentElement();
        } else {
            reader.skipCurrentElement();
        }
    }
    if (!ombryIsVersion(item.version) || !item.packageUrl.isValid() ||
        item.packageUrl.isRelative() || item.length <= 0 || !signatureOk) {
        return std::nullopt;
    }
    return item;
}

} // namespace

std::optional<QList<OmbryAppcastItem>> parse(const QByteArray& document) {
    QXmlStreamReader reader(document);
    QList<OmbryAppcastItem> items;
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
                if (std::optional<OmbryAppcastItem> item = readItem(reader)) {
                    items.append(*item);
                }
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    if (reader.hasError() || !sawChannel) {
        return std::nullopt;
    }
    return items;
}

std::optional<OmbryAppcastItem> newest(const QList<OmbryAppcastItem>& items,
                                       const QString& channel) {
    std::optional<OmbryAppcastItem> best;
    for (const OmbryAppcastItem& item : items) {
        if (!item.channel.isEmpty() && item.channel != channel) {
            continue;
        }
        if (!best || ombryCompareVersions(item.version, best->version).value_or(0) > 0) {
            best = item;
        }
    }
    return best;
}

} // namespace OmbryAppcast
