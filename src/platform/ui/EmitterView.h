#pragma once

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SeededRandom.h"
#include "platform/ui/View.h"

namespace platform {

// What one kind of particle looks like and how it moves.
struct EmitterCell {
    std::string name;
    ImagePtr contents;
    float birthRate = 0;  // particles a second
    float lifetime = 1, lifetimeRange = 0;  // seconds
    float velocity = 0, velocityRange = 0;  // points a second
    float emissionLongitude = 0, emissionRange = 0;  // radians
    float scale = 1, scaleRange = 0, scaleSpeed = 0;
    float alphaRange = 0, alphaSpeed = 0;  // alpha per second
    float spin = 0, spinRange = 0;
    Color color = Color::white();
};

// Emits particles from a point or a circle and draws them; the birth rate of a cell can be
// animated under the key "emitterCells.<name>.birthRate". Its own randomness keeps the game's
// random draws untouched.
class EmitterView : public View {
public:
    enum class Shape { Point, Circle };
    explicit EmitterView(Rect frame = {});
    ~EmitterView() override;

    Point emitterPosition;
    Size emitterSize;
    Shape emitterShape = Shape::Point;
    void setCells(std::vector<EmitterCell> cells);
    const std::vector<EmitterCell>& cells() const { return cells_; }
    // Sets a cell's value by key path ("emitterCells.stars.birthRate").
    void setValueForKeyPath(const std::string& keyPath, float value);
    size_t particleCount() const { return particles_.size(); }

    AnimationValue customValue(const std::string& key) const override;
    void drawContent(DrawContext& context) const override;
    void didMoveToWindow() override;

private:
    struct Particle {
        size_t cell;
        Point position, velocity;
        float age = 0, life = 1, scale = 1, alpha = 1, angle = 0, spin = 0;
    };
    void step();
    void simulate(float seconds);
    float birthRate(size_t cell) const;
    float random();  // -1..1
    void keepRunning();

    std::vector<EmitterCell> cells_;
    std::vector<Particle> particles_;
    std::vector<float> pending_;  // fractional births carried to the next step
    SeededRandom random_{0x5eed};
    int64_t lastMs_ = -1;
    TimerId timer_ = 0;
};

}  // namespace platform
