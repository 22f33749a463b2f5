/*
 * Turns the snapshot's outputs into screens with the primary one first, or an empty list before
 * any layout was read.
 */
#include "platform/wayland/SwayScreens.h"

#include "platform/wayland/SwayLayoutCache.h"

QList<OmbryScreen> SwayScreens::screens() const {
    const std::optional<SwayLayout> layout = layout_.snapshot();
    if (!layout) {
        return {};
    }
    QList<OmbryScreen> result;
    const std::optional<SwayOutput> primary = layout->primaryOutput();
    auto add = [&](const SwayOutput& o) {
        result.append({SwayLayoutCache::toScreen(*layout, o.rect),
                       SwayLayoutCache::toScreen(*layout, o.workArea)});
    };
    if (primary) {
        add(*primary);
    }
    for (const SwayOutput& o : layout->outputs) {
        // Outputs are compared by value, which keeps the primary, already added above, from
        // appearing twice.
        if (!primary || o != *primary) {
            add(o);
        }
    }
    return result;
}
