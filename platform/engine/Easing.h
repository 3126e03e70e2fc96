#pragma once

namespace tv {

enum class EaseType {
    In,     // t^rate
    Out,    // t^(1/rate)
    InOut,  // rate-power in, then out
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,   // overshoots below 0 before going to 1
    BackOut,  // overshoots above 1 before settling
    BackInOut,
    BounceOut,
    ElasticOut,
};

// Easing curves: each maps progress 0..1 to eased progress, with 0 -> 0 and 1 -> 1.
class Easing {
public:
    // `rate` is the power of In, Out and InOut; the other curves ignore it.
    static float apply(EaseType type, float t, float rate = 2.0f);
};

}  // namespace tv
