/*
 * Maps each preset to its display texts through switches without a default, so a compiler can warn
 * when a new preset has no case.
 */
#include "engine/OmbryPreset.h"

QString symbol(OmbryPreset preset) {
    switch (preset) {
    case OmbryPreset::calm:
        return QStringLiteral("cloud.fog");
    case OmbryPreset::deep:
        return QStringLiteral("moon.stars");
    case OmbryPreset::studio:
        return QStringLiteral("square.stack.3d.up");
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return {};
}

QString subtitle(OmbryPreset preset) {
    switch (preset) {
    case OmbryPreset::calm:
        return QStringLiteral("A soft background");
    case OmbryPreset::deep:
        return QStringLiteral("Maximum clarity");
    case OmbryPreset::studio:
        return QStringLiteral("Room for your workflow");
    }
    return {};
}
