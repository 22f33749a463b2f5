/*
 * Holds one backdrop treatment and turns it into a single text key. cacheKey() sends both doubles
 * through formatDouble(), whose text does not depend on the locale and differs for any two unequal
 * numbers, so a tiny change of opacity or strength still changes the key.
 */
#include "values/BackdropConfiguration.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <utility>

BackdropConfiguration::BackdropConfiguration(BackdropMode mode, QString tintHex, double tintOpacity,
                                             double frostStrength, FrostTone frostTone,
                                             GlassDepth glassDepth)
    : mode_(mode), tintHex_(std::move(tintHex)), tintOpacity_(tintOpacity),
      frostStrength_(frostStrength), frostTone_(frostTone), glassDepth_(glassDepth) {}

QString BackdropConfiguration::formatDouble(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("nan");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    }
    if (value == 0) {
        return QStringLiteral("0.0"); // -0.0 equals 0.0, so it must give the same key
    }
    char buffer[64];
    // Without a format argument to_chars() picks the shortest text that reads back to the same
    // double: 0.24 gives "0.24" and 1 gives "1".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) {
        // Seventeen significant digits are enough to tell any two doubles apart.
        return QString::number(value, 'g', 17);
    }
    std::string text(buffer, end);
    // Shortest round-trip form; give it a fractional part when it has none,
    // also in the exponent form ("1e-07" becomes "1.0e-07").
    const auto exponent = text.find('e');
    // Without an exponent, find() returns npos and substr() takes the whole text, so ".0" lands at
    // the end; in "1e-07" the mantissa is "1" and ".0" goes in before the "e".
    const std::string mantissa = text.substr(0, exponent);
    if (mantissa.find('.') == std::string::npos) {
        text.insert(mantissa.size(), ".0");
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString BackdropConfiguration::cacheKey() const {
    const QChar colon(u':');
    return rawValue(mode_) + colon + tintHex_ + colon + formatDouble(tintOpacity_) + colon +
           formatDouble(frostStrength_) + colon + rawValue(frostTone_) + colon +
           rawValue(glassDepth_);
}
