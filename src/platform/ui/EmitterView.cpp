/*
 * Runs a particle system on a repeating main-run-loop timer. keepRunning starts the timer only
 * when there is none and the view is in a window. Each tick advances simulate by the real time
 * since the last tick and asks for a redraw, and it cancels the timer once nothing emits and no
 * particle is left, or the view has left its window. A cell's rate is read through the view's
 * presentation value under birthRateKey, so an animation of that key overrides the stored rate.
 */
#include "platform/ui/EmitterView.h"

#include "platform/ui/Animator.h"
#include "platform/ui/DrawContext.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {
// Timer period only: simulate is driven by the measured elapsed time, so a late tick still moves
// particles the right distance.
constexpr int64_t kStepMs = 16;
const std::string kPrefix = "emitterCells.";
const std::string kBirthRate = ".birthRate";

// For a cell named "stars" this gives "emitterCells.stars.birthRate"; setValueForKeyPath,
// customValue and birthRate all match keys by this exact string.
std::string birthRateKey(const std::string& name) { return kPrefix + name + kBirthRate; }
}  // namespace

EmitterView::EmitterView(Rect frame) : View(frame) { setUserInteractionEnabled(false); }

EmitterView::~EmitterView()
{
    // The callback only holds a weak reference, so without cancelling, the repeating timer would
    // keep firing with no view behind it.
    if (timer_) RunLoop::main().cancel(timer_);
}

void EmitterView::setCells(std::vector<EmitterCell> cells)
{
    cells_ = std::move(cells);
    // One carried fraction per cell, reset to zero, indexed in step with cells_ by simulate.
    pending_.assign(cells_.size(), 0.f);
    keepRunning();
}

void EmitterView::setValueForKeyPath(const std::string& keyPath, float value)
{
    // Every cell whose key matches gets the value; a key matching no cell changes nothing but
    // still restarts the timer.
    for (auto& cell : cells_)
        if (keyPath == birthRateKey(cell.name)) cell.birthRate = value;
    keepRunning();
}

AnimationValue EmitterView::customValue(const std::string& key) const
{
    for (const auto& cell : cells_)
        if (key == birthRateKey(cell.name)) return cell.birthRate;
    return 0.f;
}

float EmitterView::birthRate(size_t cell) const
{
    // A running animation of the birth rate decides, as for any animated value.
    auto value = presentationValue(AnimatedProperty::Custom, birthRateKey(cells_[cell].name));
    // Only a float presentation value counts; any other kind falls back to the cell's stored rate.
    const float* rate = std::get_if<float>(&value);
    return rate ? *rate : cells_[cell].birthRate;
}

// Divides next() by 2^31 and subtracts 1: a draw of 0 gives -1, a draw of 2^31 gives 0.
float EmitterView::random() { return static_cast<float>(random_.next()) / 2147483648.f - 1.f; }

void EmitterView::didMoveToWindow() { keepRunning(); }

void EmitterView::keepRunning()
{
    // Already running, or not in a window: nothing to start, so repeated calls never stack timers.
    if (timer_ || !window()) return;
    // The first tick measures from now, so the time spent stopped is not simulated as one huge
    // step.
    lastMs_ = Animator::shared()->nowMs();
    timer_ = RunLoop::main().addTimer(kStepMs, true, [weak = weak_from_this()] {
        if (auto self = std::static_pointer_cast<EmitterView>(weak.lock())) self->step();
    }, Owner::of(shared_from_this()));
}

void EmitterView::step()
{
    int64_t now = Animator::shared()->nowMs();
    simulate(static_cast<float>(now - lastMs_) / 1000.f);
    lastMs_ = now;
    setNeedsDisplay();
    bool emitting = false;
    for (size_t i = 0; i < cells_.size(); ++i) emitting = emitting || birthRate(i) > 0;
    // Nothing left to show: stop stepping, so an idle screen costs nothing.
    if ((!emitting && particles_.empty()) || !window()) {
        // Zeroing timer_ lets keepRunning start a fresh timer later.
        RunLoop::main().cancel(timer_);
        timer_ = 0;
    }
}

void EmitterView::simulate(float dt)
{
    // A zero or negative gap, such as two ticks in the same millisecond, changes nothing.
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
        const EmitterCell& cell = cells_[p.cell];
        p.scale += cell.scaleSpeed * dt;
        p.alpha += cell.alphaSpeed * dt;
        p.angle += p.spin * dt;
    }
    // Culling runs before spawning, so newborn particles are never removed in the step that makes
    // them.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life || p.alpha <= 0; });
    for (size_t i = 0; i < cells_.size(); ++i) {
        const EmitterCell& cell = cells_[i];
        // At 30 a second and a 16 ms step, 0.48 is added, so a particle appears about every other
        // step and the remainder carries on.
        pending_[i] += birthRate(i) * dt;
        while (pending_[i] >= 1) {
            pending_[i] -= 1;
            Particle p;
            p.cell = i;
            p.position = emitterPosition;
            if (emitterShape == Shape::Circle) {
                // Angle spans 0..2π from random()+1; radius spans 0 to half the width, so
                // emitterSize.height plays no part.
                float a = (random() + 1) * std::numbers::pi_v<float>, r = std::fabs(random()) * emitterSize.width / 2;
                p.position = p.position + Point{std::cos(a) * r, std::sin(a) * r};
            }
            float angle = cell.emissionLongitude + random() * cell.emissionRange / 2;
            float speed = cell.velocity + random() * cell.velocityRange;
            p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
            // Life is floored at 0.01 s, scale at 0, and alpha is clamped to 0..1, so wide ranges
            // cannot yield invalid particles.
            p.life = std::max(0.01f, cell.lifetime + random() * cell.lifetimeRange);
            p.scale = std::max(0.f, cell.scale + random() * cell.scaleRange);
            p.alpha = std::clamp(cell.color.a + random() * cell.alphaRange, 0.f, 1.f);
            p.spin = cell.spin + random() * cell.spinRange;
            particles_.push_back(p);
        }
    }
}

void EmitterView::drawContent(DrawContext& context) const
{
    AffineTransform base = context.transform();
    for (const auto& p : particles_) {
        const EmitterCell& cell = cells_[p.cell];
        if (!cell.contents || p.alpha <= 0 || p.scale <= 0) continue;
        Size s = cell.contents->size();
        // Scale, then rotate, then move to the particle, then the view's transform: the image
        // turns about its own centre.
        context.setTransform(AffineTransform::scale(p.scale, p.scale).concat(AffineTransform::rotation(p.angle))
                                 .concat(AffineTransform::translation(p.position.x, p.position.y)).concat(base));
        context.drawImage(*cell.contents, {-s.width / 2, -s.height / 2, s.width, s.height}, cell.color.withAlpha(std::min(1.f, p.alpha)));
    }
    context.setTransform(base);
}

}  // namespace platform
