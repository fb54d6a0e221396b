#include "BaseFunction/BaseView/animation/AnimationCompletion.h"

#include <map>

// Named from the global scope: platform has an AnimationCompletion of its own, and this file is
// compiled in one batch with files that use namespace platform.
namespace {
struct Stored {
    std::weak_ptr<platform::ImageView> view;
    ::AnimationCompletion::Block block;
};

// The callbacks by image view; an entry goes with its view.
std::map<const platform::ImageView*, Stored>& stored()
{
    static std::map<const platform::ImageView*, Stored> blocks;
    return blocks;
}

void dropGoneViews()
{
    std::erase_if(stored(), [](const auto& entry) { return entry.second.view.expired(); });
}
}  // namespace

void ::AnimationCompletion::startAnimatingWithCompletionBlock(const std::shared_ptr<platform::ImageView>& view, Block block)
{
    if (!view) return;
    startAnimatingWithCGImages(view, view->animationImages, std::move(block));
}

void ::AnimationCompletion::startAnimatingWithCGImages(const std::shared_ptr<platform::ImageView>& view,
                                                     std::vector<platform::ImagePtr> images, Block block)
{
    if (!view) return;
    setblock(view, std::move(block));
    auto frames = std::make_shared<platform::KeyframeAnimation>("contents");
    frames->values.assign(images.begin(), images.end());
    frames->timing.repeatCount = static_cast<float>(view->animationRepeatCount);
    frames->timing.duration = view->animationDuration;
    frames->timing.curve = platform::AnimationCurve::Linear;
    // The view is the animation's delegate and stays alive until the frames have stopped.
    frames->onStop = [view](bool finished) { animationDidStop(*view, finished); };
    view->addAnimation(frames);
}

void ::AnimationCompletion::animationDidStop(const platform::ImageView& view, bool finished)
{
    if (auto callback = block(view)) callback(finished);
}

void ::AnimationCompletion::setblock(const std::shared_ptr<platform::ImageView>& view, Block block)
{
    if (!view) return;
    dropGoneViews();
    stored()[view.get()] = {view, std::move(block)};
}

auto ::AnimationCompletion::block(const platform::ImageView& view) -> Block
{
    auto it = stored().find(&view);
    if (it == stored().end() || it->second.view.expired()) return {};
    return it->second.block;
}
