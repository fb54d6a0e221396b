#include "platform/foundation/RandomSource.h"

#include "platform/foundation/SeededRandom.h"
#include "platform/foundation/SharedInstance.h"

#include <random>

namespace platform {

namespace {
// The slot that holds the shared source, reset with every other shared instance.
struct SharedRandomSlot {
    std::mutex mutex;
    std::shared_ptr<RandomSource> source;
};

uint64_t systemSeed()
{
    std::random_device device;
    return (uint64_t(device()) << 32) ^ device();
}
}  // namespace

RandomSource& RandomSource::shared()
{
    auto slot = SharedInstance<SharedRandomSlot>::get();
    std::lock_guard lock(slot->mutex);
    if (!slot->source)
        slot->source = std::make_shared<SeededRandom>(systemSeed());
    return *slot->source;
}

void RandomSource::setShared(std::shared_ptr<RandomSource> source)
{
    auto slot = SharedInstance<SharedRandomSlot>::get();
    std::lock_guard lock(slot->mutex);
    slot->source = std::move(source);
}

}  // namespace platform
