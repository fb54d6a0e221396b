#pragma once

#include "screens/lab/monster/MonsterIconView.h"

class BattleReward;
class StarView;

// A monster icon for rewards, treasures and the summon screens: a card banner with a star row
// under the name, which pops in the stars just won.
class MonsterIconStartView : public MonsterIconView {
public:
    using MonsterIconView::MonsterIconView;
    static std::shared_ptr<MonsterIconStartView> initWithFront(platform::Rect frame) { return make<MonsterIconStartView>(frame, false); }
    static std::shared_ptr<MonsterIconStartView> initWithBack(platform::Rect frame) { return make<MonsterIconStartView>(frame, true); }

    void setBattleReward(const std::shared_ptr<BattleReward>& reward) { _reward = reward; }
    std::shared_ptr<platform::View> createIconFrontView() override;
    void resetMonsterCard(const std::shared_ptr<MonsterCard>& card) override;
    void playStarAnimal() override;
    void playSureStarAnimal();
    const std::shared_ptr<StarView>& starView() const { return _starView; }

private:
    // The lit stars of the row: the card's stars less the ones just won, which the animation pops in.
    int heldBackStars(bool countDouble) const;
    void makeStarView(int lit);

    std::shared_ptr<StarView> _starView;
    std::shared_ptr<BattleReward> _reward;
};
