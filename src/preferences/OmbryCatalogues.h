#pragma once

// The translation catalogues: one compiled Qt Linguist file per language code,
// "ombry_<code>.qm", embedded under ":/i18n". Every entry lives in the one
// context "Ombry" and is keyed by the English interface text.
//
// A catalogue is read from disk (or the resources) the first time its code is
// asked for and then kept for the life of the process, so that the lookups done
// on every repaint stay cheap. Main thread only.

#include <QString>

#include <optional>

class OmbryCatalogues {
public:
    /// The translation context every catalogue uses.
    static constexpr const char* context = "Ombry";

    /// The folder the catalogues are read from: ":/i18n" unless replaced.
    static QString directory();

    /// Reads catalogues from path from now on and forgets every catalogue
    /// loaded so far. An empty path restores ":/i18n".
    static void setDirectory(const QString& path);

    /// The file name of the catalogue for code, e.g. "ombry_zh-Hans.qm".
    static QString fileName(const QString& code);

    /// True when a catalogue for code exists and could be loaded.
    static bool has(const QString& code);

    /// The entry for key in the catalogue of code; nothing when there is no
    /// such catalogue, no such entry, or the entry is empty.
    static std::optional<QString> translation(const QString& code, const QString& key);

    /// Forgets every loaded catalogue, so the next lookup reads them again.
    static void clearCache();
};
