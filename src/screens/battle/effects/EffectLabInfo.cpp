/*
 * Shows the item's number string in a text bubble at the play rect instead of frames. Two seconds
 * later the bubble closes, the item ends and the block runs.
 */
#include "screens/battle/effects/EffectLabInfo.h"

#include "model/battle/EffectItem.h"
#include "platform/foundation/RunLoop.h"
#include "screens/battle/effects/LabInfoView.h"

#include <cmath>

void EffectLabInfo::playImageAnimal(Block block)
{
    const std::string text = effectItem ? effectItem->numberString : std::string();
    const auto size = LabInfoView::getLabSize(text);
    const auto p = playRect();
    auto bubble = std::make_shared<LabInfoView>(
        platform::Rect(std::trunc(p.x() - size.width + 50), std::trunc(p.y() - size.height), size.width, size.height));
    bubble->stupWithInfo(text);
    if (auto layer = superView.lock())
        layer->addSubview(bubble);
    auto self = std::static_pointer_cast<EffectLabInfo>(shared_from_this());
    platform::RunLoop::main().after(2000, [self, bubble, block] {
        bubble->closeAnimal();
        self->onItemEnd();
        if (block)
            block();
    });
}
