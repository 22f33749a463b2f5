/*
 * Builds a window's label and a hash that agrees with field-wise equality.
 */
#include "values/OmbryWindowChoice.h"

QString OmbryWindowChoice::displayName() const {
    if (windowTitle.isEmpty()) {
        return appName;
    }
    return appName + QStringLiteral(" \u2014 ") + windowTitle;
}

size_t qHash(const OmbryWindowChoice& choice, size_t seed) noexcept {
    // Doubles hash by value; 0.0 and -0.0 compare equal, so normalise them.
    const auto number = [](double value) { return value == 0 ? 0.0 : value; };
    // Hashes only fields that operator== compares; one that equality ignored would let equal
    // choices hash differently and break lookups.
    return qHashMulti(seed, choice.id, choice.pid, choice.appName, choice.windowTitle,
                      number(choice.width), number(choice.height));
}
