/*
 * Picks a head picture: a web head loads from its address, and any other head, or none as
 * identifier 0, shows monster id/3 at level index id%3.
 */
#include "screens/social/account/HeadImageView.h"

#include "net/entities/BHWebHead.h"

void HeadImageView::setupWithHead(const std::shared_ptr<BHHead>& head, const platform::ImagePtr& defaultImage)
{
    if (auto webHead = std::dynamic_pointer_cast<BHWebHead>(head)) {
        loadFromUrl(webHead->url(), true, defaultImage, {}, 0);
        return;
    }
    const int32_t headId = head ? head->headId() : 0;
    resetMonsterHeader(headId / 3, headId % 3, defaultImage);
}
