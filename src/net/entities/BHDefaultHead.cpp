#include "net/entities/BHDefaultHead.h"

#include "net/BHPlayerLink.h"

int32_t BHDefaultHead::headId() const {
    auto top = BHPlayerLink::shared().topSlot();
    // Monster 4 at level index 1 gives 4 × 3 + 1 = 13.
    return top ? top->monsterId * 3 + top->level : 3;
}

bool BHDefaultHead::isCurrentHead() const { return !BHPlayerLink::shared().useCustomHead(); }
