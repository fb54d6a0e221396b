#pragma once

#include "platform/foundation/SharedInstance.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class View;
class ViewController;
}
class PopViewBase;

// What the launch shows and starts that belongs to the screens and the world: the corner panel,
// the start overlay, the opening story, the task controller, the update message and the free
// energy refill. Each is plugged in by its owner; an empty hook leaves its step out, so the launch
// runs in the same order on whatever exists.
class LaunchScreens {
public:
    static std::shared_ptr<LaunchScreens> shareInstance() { return platform::SharedInstance<LaunchScreens>::get(); }

    struct Story {
        std::shared_ptr<platform::View> view;
        std::function<void()> start;
    };

    // The corner panel with the settings, account and achievement buttons.
    std::function<std::shared_ptr<platform::View>(platform::Rect frame)> makeSettingView;
    // The start overlay; its closing tells the delegate it was given.
    std::function<std::shared_ptr<PopViewBase>()> makeStartView;
    // The opening story, set up but not started; it calls onEnd with its view when it ends.
    std::function<Story(platform::Rect frame, std::function<void(std::shared_ptr<platform::View>)> onEnd)> makeStory;
    // Removes a view under the covering transition, then calls the completion.
    std::function<void(std::shared_ptr<platform::View>, double seconds, std::function<void()>)> transitionRemoveView;
    std::function<void()> setupTaskController;
    // Shows a message with a crystal amount on a screen (the crystal-amount style).
    std::function<void(const std::shared_ptr<platform::ViewController>&, const std::string& key, int32_t token)> showTokenMessage;
    // Refills the energy for the given crystals.
    std::function<void(int32_t token)> chargeEnergyFull;
    // Warms up the blur for the screen size in the background.
    std::function<void(float width, float height)> preloadBlur;
};
