#pragma once

#include "screens/mall/reward/IconViewDelegate.h"
#include "screens/mall/treasure/TreasureOpeningView.h"

#include <memory>
#include <vector>

class GameRune;
class RaffleIconView;

// The popup that opens a bought rune treasure: the gold chest, three face-down rune cards to turn,
// or the grid of a ten-fold draw.
class OpenRuneView : public TreasureOpeningView, public IconViewDelegate {
public:
    void initUI() override;
    void setup(std::vector<std::shared_ptr<GameRune>> runes, std::shared_ptr<GameProduct> product);
    // count draws through the market, in draw order.
    std::optional<std::vector<std::shared_ptr<GameRune>>> buyTreasure(int count);

    void onIconViewFlipBegan(RaffleIconView* view) override;
    void onIconViewFlipEnd(RaffleIconView* view) override;
    void onFlippedAll();

    const std::vector<std::shared_ptr<GameRune>>& runes() const { return _runes; }
    const std::vector<std::shared_ptr<RaffleIconView>>& runeIcons() const { return runeIconViews_; }

protected:
    std::vector<std::shared_ptr<GameBase>> openedItems() const override;
    std::shared_ptr<platform::View> makeCardHolder(size_t index, std::shared_ptr<IconBackLight>& backLight) override;
    void buyAgain(int count) override;
    std::optional<float> retryTitleSize(int) const override { return std::nullopt; }
    bool allCardsTurned() const override;

private:
    int _flipCount = 0;
    std::vector<std::shared_ptr<GameRune>> _runes;
    std::vector<std::shared_ptr<RaffleIconView>> runeIconViews_;
};
