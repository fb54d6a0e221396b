#pragma once

#include "BaseFunction/BaseView/iteminfo/ItemInfoPopView.h"
#include "model/skill/MonsterSkillList.h"

#include <memory>

class GameSkill;

// The list of a monster's skills with their descriptions, under a header with the monster's attack
// type and its description.
class SkillPopView : public ItemInfoPopView {
public:
    static std::shared_ptr<SkillPopView> initWithData(const SkillArray& skillArray, int attackType);
    static ItemInfo createItemInfoWithSkill(const GameSkill& skill);
    std::shared_ptr<platform::View> initPopTopView(int width) override;

private:
    int _attackType = 0;
};
