#pragma once

#include "platform/foundation/Owner.h"
#include "platform/ui/Image.h"

#include <functional>

namespace platform {

// Picks a picture from the device's album or camera. The desktop has neither: a pick answers
// "no picture" (nullptr) on the next turn of the main run loop, as when the player cancels.
class ImagePicker {
public:
    enum class Source { PhotoLibrary, Camera };

    static bool isSourceTypeAvailable(Source source);
    // The answer is skipped when the owner is gone by then.
    void pick(Source source, std::function<void(ImagePtr)> done, Owner owner);

    Source sourceType = Source::PhotoLibrary;
};

}  // namespace platform
