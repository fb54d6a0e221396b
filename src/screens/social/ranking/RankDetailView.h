#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"

#include <memory>
#include <vector>

class BHMonster;
class BHRank;
class MonsterCard;
class MonsterIconStartView;

// A ranked player's three monsters with their runes, one row each; missing monsters leave no gap.
class RankDetailView : public PopViewBase {
public:
    static constexpr float kRowY[] = {20, 110, 203};

    void setupWith(const std::shared_ptr<BHRank>& rank);
    void displayMonster(const std::shared_ptr<BHMonster>& monster, int index);
    void showView() override;
    void closeWithAnimal() override;

    const std::shared_ptr<platform::View>& root() const { return _root; }
    // The cards in row order.
    const std::vector<std::shared_ptr<MonsterIconStartView>>& cards() const { return _cards; }
    static std::shared_ptr<MonsterCard> cardOf(const BHMonster& monster);

private:
    void addRuneSlot(int32_t runeId, platform::Point origin);
    std::shared_ptr<BHRank> _rank;
    std::shared_ptr<platform::View> _root;
    std::vector<std::shared_ptr<MonsterIconStartView>> _cards;
};
