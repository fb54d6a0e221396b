/*
 * Keeps the callback, then schedules onBlock on the main run loop, where the stored callback runs
 * if it is set.
 */
#include "BaseFunction/BaseView/animation/AnimationDelayBlock.h"

#include "platform/foundation/RunLoop.h"

#include <cmath>

void AnimationDelayBlock::performBlock(std::function<void()> block, double delay)
{
    _block = std::move(block);
    // A negative delay clamps to 0; 0.2504 s becomes 250 ms.
    auto delayMs = static_cast<int64_t>(std::llround(std::max(0.0, delay) * 1000.0));
    platform::RunLoop::main().after(delayMs, [self = shared_from_this()] { self->onBlock(); });
}

void AnimationDelayBlock::onBlock()
{
    if (_block) _block();
}
