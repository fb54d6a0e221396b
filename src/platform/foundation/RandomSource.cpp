#include "platform/foundation/RandomSource.h"

#include "platform/foundation/SeededRandom.h"
#include "platform/foundation/SharedInstance.h"

#include <random>

namespace platform {

namespace {
// The slot that holds the shared source and the one for looks, reset with every other shared instance.
struct SharedRandomSlot {
    std::mutex mutex;
    std::shared_ptr<RandomSource> source;
    std::shared_ptr<RandomSource> looks;
};

uint64_t systemSeed()
{
    std::random_device device;
    return (uint64_t(device()) << 32) ^ device();
}

using RandomSlotField = std::shared_ptr<RandomSource> SharedRandomSlot::*;

RandomSource& sourceIn(RandomSlotField field, uint64_t (*seed)())
{
    auto slot = SharedInstance<SharedRandomSlot>::get();
    std::lock_guard lock(slot->mutex);
    auto& source = (*slot).*field;
    if (!source)
        source = std::make_shared<SeededRandom>(seed());
    return *source;
}

// Looks need no surprise: the same every run, so that pictures of the screen are too.
uint64_t looksSeed() { return 20; }

void putSourceIn(RandomSlotField field, std::shared_ptr<RandomSource> source)
{
    auto slot = SharedInstance<SharedRandomSlot>::get();
    std::lock_guard lock(slot->mutex);
    (*slot).*field = std::move(source);
}
}  // namespace

RandomSource& RandomSource::shared() { return sourceIn(&SharedRandomSlot::source, systemSeed); }

void RandomSource::setShared(std::shared_ptr<RandomSource> source) { putSourceIn(&SharedRandomSlot::source, std::move(source)); }

RandomSource& RandomSource::looks() { return sourceIn(&SharedRandomSlot::looks, looksSeed); }

void RandomSource::setLooks(std::shared_ptr<RandomSource> source) { putSourceIn(&SharedRandomSlot::looks, std::move(source)); }

}  // namespace platform
