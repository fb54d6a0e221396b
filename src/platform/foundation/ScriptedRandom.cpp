/*
 * Each draw takes the script value at the draw count modulo its length, under the mutex, so the
 * script {7, 9} answers 7, 9, 7.
 */
#include "platform/foundation/ScriptedRandom.h"

namespace platform {

ScriptedRandom::ScriptedRandom(std::vector<uint32_t> values) : values_(std::move(values)) {}

uint32_t ScriptedRandom::next()
{
    std::lock_guard lock(mutex_);
    uint32_t value = values_.empty() ? 0 : values_[draws_ % values_.size()];
    ++draws_;
    return value;
}

size_t ScriptedRandom::drawCount() const
{
    std::lock_guard lock(mutex_);
    return draws_;
}

}  // namespace platform
