#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/ui/ImageView.h"
#include "screens/battle/effects/HolyShieldView.h"

#include <memory>

class GameFloor;
class SkillBase;

// The enemy's picture with its pulsing glow (white, or red while angry below half HP), the bubble
// shield and the variation picture; it gives the screen the rectangle where effects on the enemy play.
class BattleMonsterView : public BaseView {
public:
    static std::shared_ptr<BattleMonsterView> initWidthData(const std::shared_ptr<GameFloor>& floor);
    using BaseView::BaseView;

    void initUI() override;
    void doViewShow() override;
    void doViewDisappear() override;
    void resetFloor(const std::shared_ptr<GameFloor>& floor);
    std::shared_ptr<platform::ImageView> getMonsterView() const { return monsterView; }
    std::shared_ptr<platform::ImageView> getMonsterLightView() const { return monsterLightView; }
    platform::Rect getMonsterCenterRect() const { return monsterCenterRect; }
    // The visible monster in the parent's coordinates, raised by the offset.
    platform::Rect getMonterPlayRect(int32_t offset) const;
    void clearImages();
    void resetFloorAnimal();
    void playBubbleMonster(bool isResume);
    void monsterVariation(const std::shared_ptr<SkillBase>& skill);

    std::shared_ptr<GameFloor> floor;
    std::shared_ptr<platform::ImageView> monsterView;
    std::shared_ptr<platform::ImageView> monsterLightView;
    platform::Rect monsterCenterRect;
    platform::ImagePtr fullImage;
    platform::ImagePtr lightImage;
    platform::ImagePtr angryImage;
    std::shared_ptr<HolyShieldView> shield;
    bool isPlayAnimal = false;
    bool isPlayAngryAnimal = false;
    bool isMonsterAngry = false;
    bool isMonsterAnimal = false;
    bool isAddBubble = false;
    bool isBubbleAnimal = false;

private:
    void startPulse();
    platform::Size glowSize() const;
};
