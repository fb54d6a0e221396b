#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class AnimationCurve { EaseInOut = 0, EaseIn = 1, EaseOut = 2, Linear = 3 };

// Progress along a curve: the cubic timing curves of the system's animations.
float applyCurve(AnimationCurve curve, float t);

// What an animation changes on a view. Transform parts compose onto the transform.
enum class AnimatedProperty {
    Position, Bounds, Opacity, Transform, BackgroundColor, Contents,
    RotationZ, Scale, TranslationX, TranslationY,
    Custom  // a value read by the view itself (an emitter's birth rate, a gradient's colours)
};

using AnimationValue = std::variant<float, Point, Rect, AffineTransform, Color, ImagePtr>;

AnimationValue interpolate(const AnimationValue& from, const AnimationValue& to, float k);

constexpr float kRepeatForever = std::numeric_limits<float>::infinity();

// Timing shared by block and layer animations.
struct AnimationTiming {
    double duration = 0.25;  // seconds of one pass
    double delay = 0;        // seconds before the first pass
    float repeatCount = 0;   // passes; 0 means one; fractions stop part-way; kRepeatForever never ends
    bool autoreverses = false;
    AnimationCurve curve = AnimationCurve::EaseInOut;
    bool fillForwards = false;       // keep the last drawn value after the end (with removedOnCompletion off)
    bool removedOnCompletion = true;

    // Seconds from start to end, infinite for ever.
    double activeDuration() const;
    // Progress (0..1 along values) at a local time in seconds from the start, after the delay.
    float progressAt(double t) const;
};

class View;

// Shared by the animations of one block (or one layer animation): the completion runs once all are
// done, with finished NO when any was interrupted.
struct AnimationCompletion {
    int pending = 0;
    bool finished = true;
    bool started = false;
    std::function<void()> onStart;
    std::function<void(bool)> onStop;
};

// One running animation of one property of one view.
struct PropertyAnimation {
    std::string key;
    AnimatedProperty property = AnimatedProperty::Position;
    std::string customKey;                 // for AnimatedProperty::Custom
    std::vector<AnimationValue> values;    // from, to (or keyframes)
    std::vector<float> keyTimes;           // optional, one per value, 0..1
    bool discrete = false;                 // contents frames change in steps
    AnimationTiming timing;
    int64_t beginMs = 0;                   // clock time of the start, including the delay
    bool done = false;                     // ended but kept for fill forwards
    std::shared_ptr<AnimationCompletion> completion;

    AnimationValue valueAt(double localSeconds) const;
    double endMs() const;
};

// A layer-style animation added to a view under a key.
class LayerAnimation {
public:
    virtual ~LayerAnimation() = default;
    AnimationTiming timing;
    std::function<void()> onStart;
    std::function<void(bool finished)> onStop;
    // Appends the property animations this stands for, sharing the given timing.
    virtual void expand(const View& view, const AnimationTiming& timing, std::vector<PropertyAnimation>& out) const = 0;
};

// From one value to another on a key path: "position", "position.x", "position.y", "opacity",
// "transform", "transform.rotation.z", "transform.scale", "transform.translation.x/y", "bounds",
// "backgroundColor", "contents", or a view's own key. A missing from is the current value.
class BasicAnimation : public LayerAnimation {
public:
    explicit BasicAnimation(std::string keyPath) : keyPath(std::move(keyPath)) {}
    std::string keyPath;
    std::optional<AnimationValue> fromValue, toValue;
    void expand(const View& view, const AnimationTiming& timing, std::vector<PropertyAnimation>& out) const override;
};

class KeyframeAnimation : public LayerAnimation {
public:
    explicit KeyframeAnimation(std::string keyPath) : keyPath(std::move(keyPath)) {}
    std::string keyPath;
    std::vector<AnimationValue> values;
    std::vector<float> keyTimes;
    void expand(const View& view, const AnimationTiming& timing, std::vector<PropertyAnimation>& out) const override;
};

// Several animations under one key and one timing; their own durations are cut to the group's.
class AnimationGroup : public LayerAnimation {
public:
    std::vector<std::shared_ptr<LayerAnimation>> animations;
    void expand(const View& view, const AnimationTiming& timing, std::vector<PropertyAnimation>& out) const override;
};

// Key path to property (and, for Custom, the key itself).
bool propertyForKeyPath(const std::string& keyPath, AnimatedProperty& property);

}  // namespace platform
