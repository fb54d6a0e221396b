#pragma once

#include "screens/mall/treasure/TreasureOpeningView.h"

#include "BaseFunction/BaseView/InfoViewDelegate.h"

#include <memory>
#include <vector>

class MonsterCard;
class MonsterIconStartView;

// The popup that opens a bought monster treasure: three monster cards to turn, new ones marked,
// or the grid of a ten-fold draw.
class OpenTreasureView : public TreasureOpeningView, public InfoViewDelegate {
public:
    void setup(bool isGoldTreasure, std::vector<std::shared_ptr<MonsterCard>> monsterCards, std::shared_ptr<GameProduct> product);
    // count draws through the market; the cards copied as each draw left them.
    std::optional<std::vector<std::shared_ptr<MonsterCard>>> buyTreasure(int count);

    void onInfoViewClosed() override;
    void onMonsterCardSwitched();
    void btnCloseClick(platform::View* sender) override;

    const std::vector<std::shared_ptr<MonsterCard>>& cards() const { return _cards; }
    const std::vector<std::shared_ptr<MonsterIconStartView>>& monsterIcons() const { return monsterIconViews_; }
    const std::vector<std::shared_ptr<platform::ImageView>>& newMarks() const { return imgNews_; }

protected:
    std::vector<std::shared_ptr<GameBase>> openedItems() const override;
    bool isGoldTreasure() const override { return _isGoldTreasure; }
    std::shared_ptr<platform::View> makeCardHolder(size_t index, std::shared_ptr<IconBackLight>& backLight) override;
    void buyAgain(int count) override;
    std::optional<float> retryTitleSize(int tag) const override;
    bool allCardsTurned() const override;

private:
    void showNew(platform::ImageView& mark, size_t index);

    bool _isGoldTreasure = false;
    std::vector<std::shared_ptr<MonsterCard>> _cards;
    std::vector<std::shared_ptr<MonsterIconStartView>> monsterIconViews_;
    std::vector<std::shared_ptr<platform::ImageView>> imgNews_;
};
