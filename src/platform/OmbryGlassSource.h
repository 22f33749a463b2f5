#pragma once

// Where the backdrop's glass layer gets its blur from. The backend decides
// from what the desktop offers; `ulvenor-ombry status` reports it as
// "glass=<raw value>".

#include "values/RawValueEnum.h"

enum class OmbryGlassSource {
    /// The compositor blurs what lies behind the window on request; the
    /// backdrop paints only the material's tint.
    compositorBlur,
    /// A compositor runs but does not blur: the backdrop composes and blurs
    /// the windows below it itself, kept current as they change.
    ownBlur,
    /// No compositor, so nothing can be translucent: the backdrop shows a
    /// blurred image of the screen behind it, which the X server keeps for
    /// every window while the backdrop needs it.
    snapshot,
    /// The X server lacks the extensions for any of the above: the glass is
    /// a flat sheet of the material's colour.
    flat,
};

template <> struct EnumTable<OmbryGlassSource> {
    static constexpr std::array<std::pair<OmbryGlassSource, std::string_view>, 4> entries{{
        {OmbryGlassSource::compositorBlur, "compositor-blur"},
        {OmbryGlassSource::ownBlur, "own-blur"},
        {OmbryGlassSource::snapshot, "snapshot"},
        {OmbryGlassSource::flat, "flat"},
    }};
};
