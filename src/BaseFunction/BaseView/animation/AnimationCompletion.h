#pragma once

#include "platform/ui/ImageView.h"

#include <functional>
#include <memory>
#include <vector>

// Plays an image view's frame pictures as a layer animation that reports its end, unlike the
// view's own frame sequence: a repeat count of 0 plays the frames once. The callback stays with
// the image view (which holds it) until it is replaced.
class AnimationCompletion {
public:
    using Block = std::function<void(bool finished)>;

    static void startAnimatingWithCompletionBlock(const std::shared_ptr<platform::ImageView>& view, Block block);
    static void startAnimatingWithCGImages(const std::shared_ptr<platform::ImageView>& view, std::vector<platform::ImagePtr> images,
                                           Block block);
    static void animationDidStop(const platform::ImageView& view, bool finished);
    static void setblock(const std::shared_ptr<platform::ImageView>& view, Block block);
    static Block block(const platform::ImageView& view);
};
