#pragma once

#include "screens/battle/VsCardView.h"

class VsItem;

// A monster offered for a dungeon run: the versus tile, and under it the name in its rarity colour
// with either the lending friend or the borrowing price.
class DungeonCardView : public VsCardView {
public:
    static std::shared_ptr<DungeonCardView> initWithData(platform::Rect frame, int32_t monsterId, int32_t monsterLevel,
                                                         const std::shared_ptr<VsItem>& item);
    using VsCardView::VsCardView;

    void initVsView();
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;

    std::shared_ptr<VsItem> item;
    std::shared_ptr<platform::View> bottomView;
};
