#pragma once

#include "screens/mall/treasure/TreasureResultView.h"

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameBase;
class GameProduct;
class IconBackLight;

// The chest scene shared by the monster and the rune treasure popups: the chest bursts open in a
// white flash, up to three face-down cards spread out of it (a ten-fold draw shows its grid
// instead), and a row offers one more draw, ten draws or closing. The draws are paid and
// credited by the market; the popup only shows them and buys again.
class TreasureOpeningView : public PopViewBase {
public:
    static constexpr int kBuyOneTag = 1001;
    static constexpr int kBuyTenTag = 1010;

    void initUI() override;
    void showView() override;
    void removeFromSuperview() override;

    void btnRetryClick(platform::View* sender);
    virtual void btnCloseClick(platform::View* sender);

    const std::shared_ptr<platform::View>& rootView() const { return root; }
    const std::shared_ptr<platform::ImageView>& chestView() const { return treasureView; }
    const std::vector<std::shared_ptr<platform::View>>& cardHolders() const { return iconViews_; }
    const std::shared_ptr<platform::View>& buttonRow() const { return buttonContainer_; }
    const std::shared_ptr<TreasureResultView>& resultView() const { return _resultView; }

protected:
    // The items of the current opening, in draw order.
    virtual std::vector<std::shared_ptr<GameBase>> openedItems() const = 0;
    virtual bool isGoldTreasure() const { return true; }
    // Holder i (96 by 102, or the card's square for runes) with its back light and face-down card.
    virtual std::shared_ptr<platform::View> makeCardHolder(size_t index, std::shared_ptr<IconBackLight>& backLight) = 0;
    // Buys `count` draws again and starts a new opening with them.
    virtual void buyAgain(int count) = 0;
    // The title size of a buy button; nothing keeps the factory's.
    virtual std::optional<float> retryTitleSize(int tag) const = 0;
    // The cards have all been turned, or there was nothing to turn.
    virtual bool allCardsTurned() const = 0;

    // Builds the scene for the current items and starts the opening.
    void buildScene();
    void beginAnimate();
    void delayScreenSplash();
    void screenSplash(std::function<void()> completion);
    void expandMonsterIcon();
    void showButtonContainer();
    void showTreasureResult();
    void addRetryButton(platform::View& container, platform::Rect rect, const std::string& buttonText, int tag, int32_t cost);
    void addCloseButton(platform::Rect rect, platform::View& container);
    void onAppActivated();
    void checkAllTurned();

    std::shared_ptr<GameProduct> _product;
    std::shared_ptr<platform::View> root;
    std::shared_ptr<platform::ImageView> treasureView;
    std::shared_ptr<platform::ImageView> lightView;
    std::shared_ptr<platform::ImageView> treasureOpenLightView;
    std::shared_ptr<platform::View> screenSplashView;
    std::vector<std::shared_ptr<platform::View>> iconViews_;
    std::vector<std::shared_ptr<IconBackLight>> backLights_;
    std::shared_ptr<platform::View> buttonContainer_;
    std::shared_ptr<TreasureResultView> _resultView;
    // Each opening gets a new number, so that the delayed steps of a replaced opening do nothing.
    int opening_ = 0;
};
