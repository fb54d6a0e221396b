#pragma once

#include "BaseFunction/BaseView/BaseView.h"

#include <memory>
#include <vector>

class MonsterItem;

// The row of buff and debuff icons of one combatant, rebuilt at every buff change of that
// combatant and emptied when it dies; more icons than fit shrink the row evenly.
class BuffView : public BaseView {
public:
    static std::shared_ptr<BuffView> initWithData(platform::Rect frame, std::shared_ptr<MonsterItem> monsterItem, int32_t maxBuff);
    using BaseView::BaseView;

    void initUI() override;
    void onSkillChanged();
    // "%d", or "%dk" of the thousands above 1000.
    static std::string countText(int32_t count);

    std::vector<std::shared_ptr<platform::View>> buffViews;
    std::shared_ptr<MonsterItem> monsterItem;
    int32_t maxBuff = 0;
    platform::Rect rect;
};
