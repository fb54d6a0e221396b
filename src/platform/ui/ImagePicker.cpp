/*
 * Desktop picker with no sources: each pick records the source and answers nullptr on a later
 * main-loop turn.
 */
#include "platform/ui/ImagePicker.h"

#include "platform/foundation/RunLoop.h"

namespace platform {

bool ImagePicker::isSourceTypeAvailable(Source) { return false; }

void ImagePicker::pick(Source source, std::function<void(ImagePtr)> done, Owner owner)
{
    sourceType = source;
    RunLoop::main().after(0, [done = std::move(done)] { done(nullptr); }, std::move(owner));
}

}  // namespace platform
