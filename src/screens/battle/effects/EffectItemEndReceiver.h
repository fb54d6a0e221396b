#pragma once

#include <memory>

class EffectItem;

// A layer that wants to hear when a frame effect played over it has ended (the effect player).
class EffectItemEndReceiver {
public:
    virtual ~EffectItemEndReceiver() = default;
    virtual void onItemEnd(const std::shared_ptr<EffectItem>& item) = 0;
};
