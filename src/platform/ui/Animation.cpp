/*
 * Turns layer animations into per-property animations and computes their values over time. Each
 * LayerAnimation subclass's expand builds PropertyAnimation records through makeFor and fills in
 * their values; a group hands its own timing down to each child. At a local time, valueAt maps
 * seconds to progress with AnimationTiming::progressAt, which folds in repeats, autoreversing and
 * the curve (applyCurve, solved by bezier). It then picks a pair of values and blends them with
 * interpolate.
 */
#include "platform/ui/Animation.h"

#include "platform/ui/View.h"

#include <cmath>
#include <map>

namespace platform {

namespace {
// Cubic Bezier from (0,0) to (1,1) with control points (x1,y1) and (x2,y2), solved for x.
float bezier(float x1, float y1, float x2, float y2, float x)
{
    auto coord = [](float a, float b, float t) {
        float u = 1 - t;
        return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
    };
    // Bisection on the curve parameter t, starting from t = x, with lo and hi bracketing the
    // answer. It runs for at most 40 halvings, or until x is within 1e-6. EaseInOut at x = 0.5 is
    // symmetric, so the first guess t = 0.5 hits at once.
    float lo = 0, hi = 1, t = x;
    for (int i = 0; i < 40; ++i) {
        float cx = coord(x1, x2, t);
        if (std::fabs(cx - x) < 1e-6f) break;
        if (cx < x) lo = t; else hi = t;
        t = (lo + hi) * 0.5f;
    }
    return coord(y1, y2, t);
}

bool isTransformPart(AnimatedProperty p)
{
    // These parts compose onto the transform, so restValue gives them identity values instead of
    // reading the view.
    return p == AnimatedProperty::RotationZ || p == AnimatedProperty::Scale || p == AnimatedProperty::TranslationX ||
           p == AnimatedProperty::TranslationY;
}
}  // namespace

float applyCurve(AnimationCurve curve, float t)
{
    t = std::clamp(t, 0.f, 1.f);
    switch (curve) {
    case AnimationCurve::Linear: return t;
    case AnimationCurve::EaseIn: return bezier(0.42f, 0, 1, 1, t);
    case AnimationCurve::EaseOut: return bezier(0, 0, 0.58f, 1, t);
    case AnimationCurve::EaseInOut: return bezier(0.42f, 0, 0.58f, 1, t);
    }
    return t;
}

AnimationValue interpolate(const AnimationValue& from, const AnimationValue& to, float k)
{
    // Values of different kinds cannot blend: from holds until k reaches 1.
    if (from.index() != to.index()) return k < 1 ? from : to;
    return std::visit(
        [&](const auto& f) -> AnimationValue {
            using T = std::decay_t<decltype(f)>;
            const T& t = std::get<T>(to);
            if constexpr (std::is_same_v<T, float>) return f + (t - f) * k;
            else if constexpr (std::is_same_v<T, Point>) return Point{f.x + (t.x - f.x) * k, f.y + (t.y - f.y) * k};
            else if constexpr (std::is_same_v<T, Rect>)
                return Rect(f.origin.x + (t.origin.x - f.origin.x) * k, f.origin.y + (t.origin.y - f.origin.y) * k,
                            f.size.width + (t.size.width - f.size.width) * k, f.size.height + (t.size.height - f.size.height) * k);
            else if constexpr (std::is_same_v<T, AffineTransform>) return AffineTransform::lerp(f, t, k);
            else if constexpr (std::is_same_v<T, Color>) return Color::lerp(f, t, k);
            else return k < 1 ? f : t;
        },
        from);
}

double AnimationTiming::activeDuration() const
{
    if (std::isinf(repeatCount)) return std::numeric_limits<double>::infinity();
    // A count of zero or less still means one pass, and autoreversing doubles each pass. Example:
    // 0.25 s, autoreversing, repeatCount 2 gives 0.25 × 2 × 2 = 1 s.
    double passes = repeatCount <= 0 ? 1 : repeatCount;
    return duration * (autoreverses ? 2 : 1) * passes;
}

float AnimationTiming::progressAt(double t) const
{
    // Without a duration the animation jumps to its end: full progress, or back at the start when
    // it autoreverses.
    if (duration <= 0) return autoreverses ? 0.f : 1.f;
    double cycle = duration * (autoreverses ? 2 : 1);
    double active = activeDuration();
    bool atEnd = t >= active;
    if (atEnd) t = active;
    if (t < 0) t = 0;
    double pos = t / cycle;
    double frac = pos - std::floor(pos);
    // Without this, a time at the end of a whole number of cycles would wrap to the start.
    // Duration 1, repeatCount 2, t = 3: t becomes 2, frac becomes 1, progress 1. With repeatCount
    // 1.5 the same t stops at frac 0.5.
    if (atEnd && frac < 1e-9 && pos > 0) frac = 1;  // the end of a whole pass
    double within = frac * cycle;
    // The second half of an autoreversing cycle runs back from 1 to 0: within 1.5 of duration 1
    // gives 2 − 1.5 = 0.5.
    double p = !autoreverses || within <= duration ? within / duration : 2 - within / duration;
    return applyCurve(curve, static_cast<float>(p));
}

double PropertyAnimation::endMs() const
{
    double active = timing.activeDuration();
    return std::isinf(active) ? std::numeric_limits<double>::infinity() : beginMs + active * 1000.0;
}

AnimationValue PropertyAnimation::valueAt(double t) const
{
    if (values.empty()) return 0.f;
    float p = timing.progressAt(t);
    size_t n = values.size();
    if (n == 1) return values[0];
    if (discrete) {
        // The n values share the progress range equally. p = 1 would give index n, hence the
        // clamp. Example: n = 4, p = 0.6 gives 2.4, so index 2.
        auto index = static_cast<size_t>(std::floor(p * static_cast<float>(n)));
        return values[std::min(index, n - 1)];
    }
    // Key times apply only when there is one per value; otherwise the values are spaced evenly.
    if (keyTimes.size() == n) {
        for (size_t i = 1; i < n; ++i)
            if (p <= keyTimes[i] || i == n - 1) {
                float span = keyTimes[i] - keyTimes[i - 1];
                // A zero-length segment jumps straight to its later value. The clamp covers p
                // before the first key time or after the last.
                float k = span > 0 ? (p - keyTimes[i - 1]) / span : 1;
                return interpolate(values[i - 1], values[i], std::clamp(k, 0.f, 1.f));
            }
    }
    // Example: n = 3, p = 0.75 gives seg 1.5, so segment 1 at k 0.5. Capping i at n − 2 makes p =
    // 1 land on the last value with k = 1.
    float seg = p * static_cast<float>(n - 1);
    size_t i = std::min(static_cast<size_t>(seg), n - 2);
    return interpolate(values[i], values[i + 1], seg - static_cast<float>(i));
}

bool propertyForKeyPath(const std::string& keyPath, AnimatedProperty& property)
{
    static const std::map<std::string, AnimatedProperty> paths = {
        {"position", AnimatedProperty::Position},
        {"bounds", AnimatedProperty::Bounds},
        {"opacity", AnimatedProperty::Opacity},
        {"transform", AnimatedProperty::Transform},
        {"backgroundColor", AnimatedProperty::BackgroundColor},
        {"contents", AnimatedProperty::Contents},
        {"transform.rotation.z", AnimatedProperty::RotationZ},
        {"transform.rotation", AnimatedProperty::RotationZ},
        {"transform.scale", AnimatedProperty::Scale},
        {"transform.translation.x", AnimatedProperty::TranslationX},
        {"transform.translation.y", AnimatedProperty::TranslationY},
    };
    auto it = paths.find(keyPath);
    // Unknown paths become Custom and answer false; both rotation paths mean RotationZ.
    property = it == paths.end() ? AnimatedProperty::Custom : it->second;
    return it != paths.end();
}

namespace {
PropertyAnimation makeFor(const View& view, const std::string& keyPath, const AnimationTiming& timing)
{
    PropertyAnimation a;
    propertyForKeyPath(keyPath, a.property);
    // A Custom property keeps its key path, which restValue passes to the view.
    if (a.property == AnimatedProperty::Custom) a.customKey = keyPath;
    a.discrete = a.property == AnimatedProperty::Contents;
    a.timing = timing;
    return a;
}

AnimationValue restValue(const View& view, const PropertyAnimation& a)
{
    if (isTransformPart(a.property)) return a.property == AnimatedProperty::Scale ? 1.f : 0.f;
    // Any other property rests at the value the view presents now.
    return view.presentationValue(a.property, a.customKey);
}
}  // namespace

void BasicAnimation::expand(const View& view, const AnimationTiming& t, std::vector<PropertyAnimation>& out) const
{
    PropertyAnimation a = makeFor(view, keyPath, t);
    // This holds even for contents; images still switch only at the end, through interpolate.
    a.discrete = false;
    AnimationValue rest = restValue(view, a);
    // A missing end takes the rest value.
    a.values = {fromValue.value_or(rest), toValue.value_or(rest)};
    out.push_back(std::move(a));
}

void KeyframeAnimation::expand(const View& view, const AnimationTiming& t, std::vector<PropertyAnimation>& out) const
{
    // Without values, nothing is appended.
    if (values.empty()) return;
    PropertyAnimation a = makeFor(view, keyPath, t);
    a.values = values;
    a.keyTimes = keyTimes;
    out.push_back(std::move(a));
}

void AnimationGroup::expand(const View& view, const AnimationTiming& t, std::vector<PropertyAnimation>& out) const
{
    for (const auto& child : animations) {
        AnimationTiming ct = t;
        // Each child runs on the group's duration, delay and repeats, keeping only its own curve.
        ct.curve = child->timing.curve;
        child->expand(view, ct, out);
    }
}

}  // namespace platform
