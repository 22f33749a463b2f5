#pragma once

// What a release's signature covers: everything the update offer shows or
// acts on, not only the package. Signing the package bytes alone let an old,
// genuinely signed package be relabelled as any newer version, for any
// channel, with any notes. The statement is UTF-8 text:
//
//   ulvenor-ombry release 1\n
//   version: <version>\n
//   channel: <channel, empty for every channel>\n
//   length: <package length in bytes, decimal>\n
//   sha256: <the package's SHA-256, lower-case hex>\n
//   notes:\n
//   <the notes, as the feed's <description> reads once parsed and trimmed>
//
// The notes come last, so they may hold any text, line breaks included.
// docs/updates.md describes the feed; scripts/sign-update writes the same
// statement.

#include <QByteArray>

struct OmbryAppcastItem;

namespace OmbryReleaseStatement {

/// The statement for item with a package of these bytes.
QByteArray forItem(const OmbryAppcastItem& item, const QByteArray& package);

} // namespace OmbryReleaseStatement
