#pragma once

#include "platform/foundation/RandomSource.h"

#include <mutex>
#include <vector>

namespace platform {

// Answers the given values in order, then starts over (so a test's script never runs dry into
// undefined values); an empty script answers 0.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<uint32_t> values);
    uint32_t next() override;
    size_t drawCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<uint32_t> values_;
    size_t draws_ = 0;
};

}  // namespace platform
