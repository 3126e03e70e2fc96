/*
 * Turns linear progress into eased progress. Easing::apply clamps its input to 0..1, then computes
 * the curve in place or hands it to a helper that takes the clamped value as given. No state is
 * kept between calls. The back and elastic curves leave 0..1 on the way, so callers must cope with
 * results outside that range.
 */
#include "platform/engine/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tv {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1. As n is d squared, an arc reaching 0.5 / d either side of its
// centre rises by 0.25, so its low point is 0.75. Each later arc has half the width and a quarter
// of the depth: 0.9375, then 0.984375. Changing one constant alone opens a jump.
float bounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Both halves meet at 0.5. With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 -
// 0.125 = 0.875.
float powerInOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1 - 0.5f * std::pow(2 - t, rate);
}

float exponential(EaseType type, float t) {
    // The ends are pinned because the powers only come close: ExponentialIn at 0 would give 2^-10,
    // about 0.001.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (type) {
        case EaseType::ExponentialIn:
            return std::pow(2.0f, 10 * (t - 1));
        case EaseType::ExponentialOut:
            return 1 - std::pow(2.0f, -10 * t);
        default:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    }
}

float back(EaseType type, float t) {
    constexpr float c3 = kBack + 1;
    constexpr float c2 = kBack * 1.525f;
    switch (type) {
        case EaseType::BackIn:
            // The negative square term wins early: t = 0.5 gives about 0.338 - 0.425 = -0.088.
            return c3 * t * t * t - kBack * t * t;
        case EaseType::BackOut: {
            const float u = t - 1;
            return 1 + c3 * u * u * u + kBack * u * u;
        }
        default:
            if (t < 0.5f) return (4 * t * t * ((c2 + 1) * 2 * t - c2)) / 2;
            return ((2 * t - 2) * (2 * t - 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    }
}

float elasticOut(float t) {
    if (t <= 0) return 0;
    // At 1 the formula still leaves a remainder of about 0.0005, so the end is returned outright.
    if (t >= 1) return 1;
    constexpr float period = 0.3f;
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}

}  // namespace

float Easing::apply(EaseType type, float t, float rate) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    switch (type) {
        case EaseType::In:
            return std::pow(t, rate);
        case EaseType::Out:
            return std::pow(t, 1 / rate);
        case EaseType::InOut:
            return powerInOut(t, rate);
        case EaseType::SineIn:
            return t >= 1 ? 1.0f : 1 - std::cos(t * kPi / 2);
        case EaseType::SineOut:
            return t >= 1 ? 1.0f : std::sin(t * kPi / 2);
        case EaseType::SineInOut:
            return t >= 1 ? 1.0f : -0.5f * (std::cos(kPi * t) - 1);
        case EaseType::QuadIn:
            return t * t;
        case EaseType::QuadOut:
            return 1 - u * u;
        case EaseType::QuadInOut:
            return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case EaseType::CubicIn:
            return t * t * t;
        case EaseType::CubicOut:
            return 1 - u * u * u;
        case EaseType::CubicInOut:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case EaseType::ExponentialIn:
        case EaseType::ExponentialOut:
        case EaseType::ExponentialInOut:
            return exponential(type, t);
        case EaseType::BackIn:
        case EaseType::BackOut:
        case EaseType::BackInOut:
            return back(type, t);
        case EaseType::BounceOut:
            return bounceOut(t);
        case EaseType::ElasticOut:
            return elasticOut(t);
    }
    // Reached only by a value outside the enumerators, which is then eased linearly.
    return t;
}

}  // namespace tv
