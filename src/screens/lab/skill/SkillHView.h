#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "BaseFunction/BaseView/InfoViewDelegate.h"
#include "model/skill/MonsterSkillList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <memory>

class GameMonster;
class SkillPopView;

// A strip of a monster's skill icons; touching it opens (or closes) the list of the skills.
class SkillHView : public BaseView, public InfoViewDelegate {
public:
    SkillHView(platform::Rect frame, SkillArray skillArray, int monsterId, int monsterLevel);
    ~SkillHView() override;
    static std::shared_ptr<SkillHView> initWithData(platform::Rect frame, const SkillArray& skillArray, int monsterId, int monsterLevel);
    // The "Skills" caption at `origin` in size 14, shrunk to the room left of a skill row that starts
    // at `rowX` (the row begins inside the caption's own 55 points).
    static std::shared_ptr<platform::Label> caption(platform::Point origin, float rowX, platform::Color color);

    void initUI() override;
    int getWidth() const { return _width; }
    void buttonDown();
    void buttonUp() {}
    void doShowAnimal(bool show);
    void closePopView() { doShowAnimal(false); }
    void onInfoViewClosed() override { _skillPopView.reset(); }

    const std::shared_ptr<platform::Button>& tapButton() const { return _button; }
    const std::shared_ptr<SkillPopView>& skillPopView() const { return _skillPopView; }

private:
    std::shared_ptr<GameMonster> _monster;
    SkillArray _skillArray;
    std::shared_ptr<SkillPopView> _skillPopView;
    std::shared_ptr<platform::Button> _button;
    int _width = 0;
};
