#pragma once

#include <cstdint>
#include <memory>

class VsCardView;
class VsItem;

// Taps on a versus card; both operations are optional.
class VsCardViewDelegate {
public:
    virtual ~VsCardViewDelegate() = default;
    virtual void onItemClick(VsCardView& /*card*/, int32_t /*monsterId*/) {}
    virtual void onDungeonItemClick(VsCardView& /*card*/, int32_t /*monsterId*/, const std::shared_ptr<VsItem>& /*item*/) {}
};
