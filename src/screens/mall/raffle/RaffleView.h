#pragma once

#include "screens/mall/raffle/RaffleViewDelegate.h"
#include "screens/mall/reward/IconViewDelegate.h"

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/label/NumberAnimalLabel.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BattleReward;
class BattleRewardItem;
class RaffleIconView;

// The popup after a won tower battle: six face-down reward cards, one of which the player turns
// and wins; further turns cost a crystal each; then replay, the next floor or close. The won item
// is written into the battle reward, which its delegate (the battle screen) deals at once; the
// popup itself only takes the crystals of the further turns.
class RaffleView : public PopViewBase, public IconViewDelegate {
public:
    static constexpr int kReRaffles = 5;
    static constexpr int kCards = 6;

    void initUI() override;
    void setupWithReward(const std::shared_ptr<BattleReward>& reward);
    void showView() override;
    void removeFromSuperview() override;

    std::shared_ptr<RaffleViewDelegate> closeDelegate() const { return closeDelegate_.lock(); }
    void setCloseDelegate(const std::shared_ptr<RaffleViewDelegate>& delegate) { closeDelegate_ = delegate; }

    void onIconViewFlipBegan(RaffleIconView* view) override;
    void onIconViewFlipEnd(RaffleIconView* view) override;

    void btnRetryClick(platform::View* sender);
    void btnRebattleClick(platform::View* sender);
    void btnNextClick(platform::View* sender);
    void btnOKClick(platform::View* sender);

    // Fills a card from an item; with isGot also writes the item into the reward and opens it.
    void setRaffleIconView(RaffleIconView& view, const BattleRewardItem* item, bool isGot);

    int reRaffleCount() const { return _reRaffleCount; }
    const std::vector<std::shared_ptr<RaffleIconView>>& cards() const { return cards_; }
    const std::shared_ptr<platform::View>& iconContainer() const { return _iconContainer; }
    const std::shared_ptr<platform::View>& buttonContainer() const { return _buttonContainer; }
    const std::shared_ptr<platform::Button>& retryButton() const { return _btnRetry; }
    const std::shared_ptr<platform::Button>& rebattleButton() const { return _btnRebattle; }
    const std::shared_ptr<platform::Button>& nextButton() const { return _btnNext; }
    const std::shared_ptr<platform::Button>& closeButton() const { return _btnClose; }
    const std::shared_ptr<UIStrokeLabel>& costLabel() const { return _lblCost; }
    const std::shared_ptr<platform::ImageView>& crystalIcon() const { return _crystalIcon; }
    const std::shared_ptr<NumberAnimalLabel>& expLabel() const { return _lblExp; }

private:
    void createView();
    platform::Size createIcons(platform::View& container);
    void animateSence();
    void showIcon();
    void showButtons();
    void delayRebuild();
    void showTutorialCloseIfNeeded();
    void showFirstTip(const std::string& key, const std::string& message);
    void rotateWinBg();
    void closeWith(bool isNext, bool isRebattle);
    std::shared_ptr<platform::Button> makeButton(platform::Rect frame, const std::string& title,
                                                 void (RaffleView::*action)(platform::View*));

    int _reRaffleCount = 0;
    std::shared_ptr<BattleReward> _reward;
    std::shared_ptr<platform::ImageView> _imgBgWinView;
    std::shared_ptr<platform::ImageView> _imgBgLightView;
    std::shared_ptr<NumberAnimalLabel> _lblExp;
    std::shared_ptr<platform::View> _lightContainer;
    std::shared_ptr<platform::View> _iconContainer;
    std::shared_ptr<platform::View> _buttonContainer;
    std::shared_ptr<platform::Button> _btnRetry;
    std::shared_ptr<UIStrokeLabel> _lblCost;
    std::shared_ptr<platform::ImageView> _crystalIcon;
    std::shared_ptr<platform::Button> _btnRebattle;
    std::shared_ptr<platform::Button> _btnNext;
    std::shared_ptr<platform::Button> _btnClose;
    bool _isResetItem = false;
    bool _canShowCloseTip = false;
    std::weak_ptr<RaffleViewDelegate> closeDelegate_;
    std::vector<std::shared_ptr<RaffleIconView>> cards_;
};
