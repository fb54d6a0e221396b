#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "BaseFunction/BaseView/label/NumberAnimalLabel.h"
#include "platform/ui/ImageView.h"

#include <memory>

class GameFloor;
class GameMonster;
class SkillHView;

// The enemy's strip at the top of the battle: floor number, attack type, name and level, the HP bar
// with its counting number, and the row of the enemy's skills that slides down from behind the bar.
class TopBloodView : public BaseView {
public:
    static std::shared_ptr<TopBloodView> initWithData(platform::Rect frame, const std::shared_ptr<GameFloor>& floor);
    using BaseView::BaseView;

    void initUI() override;
    void doViewDisappear() override;
    // Fills the bar from empty to the floor's HP, then slides the skill row in.
    void startAnimal();
    void updateHpText();
    void clearViewBeforeEnd();
    void showInfoAnimal();
    // A tap on the strip opens the enemy's skill list, or closes it when it is open.
    void buttonClick();

    const std::shared_ptr<platform::ImageView>& processView() const { return _processView; }
    const std::shared_ptr<NumberAnimalLabel>& labBlood() const { return _labBlood; }
    const std::shared_ptr<SkillHView>& skillView() const { return _skillView; }

    std::shared_ptr<GameFloor> floor;
    std::shared_ptr<GameMonster> monster;

private:
    std::shared_ptr<platform::ImageView> _processBgView;
    std::shared_ptr<platform::ImageView> _processView;
    std::shared_ptr<platform::View> _topInfoView;
    std::shared_ptr<platform::View> _infoView;
    std::shared_ptr<platform::View> _baseInfoView;
    std::shared_ptr<NumberAnimalLabel> _labBlood;
    std::shared_ptr<SkillHView> _skillView;
    int32_t _tmpHp = 0;
};
