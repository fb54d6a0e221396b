#pragma once

#include <functional>
#include <memory>

// A one-shot delayed callback on the main run loop. The pending call keeps the object alive, so
// callers make one, start it and let it go.
class AnimationDelayBlock : public std::enable_shared_from_this<AnimationDelayBlock> {
public:
    static std::shared_ptr<AnimationDelayBlock> create() { return std::make_shared<AnimationDelayBlock>(); }

    void performBlock(std::function<void()> block, double delay);
    void onBlock();

private:
    std::function<void()> _block;
};
