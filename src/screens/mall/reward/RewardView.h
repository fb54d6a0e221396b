#pragma once

#include "screens/mall/reward/RewardViewDelegate.h"

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/label/NumberAnimalLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

#include <cstdint>
#include <memory>
#include <string>

class BattleReward;
class GameReward;
class MonsterIconStartView;

// The popup that presents one earned reward bundle: the icon drops in, the experience counts up,
// the items, energies and card appear, and OK closes it. It shows only; the bundle was credited
// before. Quest, level-up and battle result popups derive from it.
class RewardView : public PopViewBase {
public:
    void initUI() override;

    void setupWithReward(const std::shared_ptr<GameReward>& reward, const platform::ImagePtr& icon, int32_t topOffset);
    void setupWithReward(const std::shared_ptr<GameReward>& reward, const platform::ImagePtr& icon);
    // A battle's reward, read through a bundle of its fields.
    void setupWithReward(const std::shared_ptr<BattleReward>& reward, const platform::ImagePtr& icon, int32_t topOffset);
    void initExpInfo(const std::shared_ptr<GameReward>& reward, int32_t topY);
    std::shared_ptr<NumberAnimalLabel> createNumberAnimalLabel(platform::Rect frame, int32_t number, const std::string& format,
                                                               const std::string& text, float fontSize);

    void showView() override;
    virtual void doButtonAnimal();
    virtual void onShowAnimalEnd() {}
    virtual void btnOKClick(platform::View* sender);
    void doViewShow() override;

    std::shared_ptr<RewardViewDelegate> rewardDelegate() const { return rewardDelegate_.lock(); }
    void setRewardDelegate(const std::shared_ptr<RewardViewDelegate>& delegate) { rewardDelegate_ = delegate; }

    const std::shared_ptr<GameReward>& reward() const { return _reward; }
    const std::shared_ptr<platform::View>& rewardArea() const { return _rewardView; }
    const std::shared_ptr<platform::View>& iconArea() const { return _iconView; }
    const std::shared_ptr<platform::Button>& okButton() const { return _btnOK; }
    const std::shared_ptr<NumberAnimalLabel>& expLabel() const { return lblExp; }
    const std::shared_ptr<NumberAnimalLabel>& floorLabel() const { return lblFloor; }
    const std::shared_ptr<NumberAnimalLabel>& attackLabel() const { return lblAttack; }
    bool isCounting() const { return isLabAnimal; }

protected:
    // The popup's content lies in a 480-point-high area centred on the screen.
    float contentWidth() const { return bounds().width(); }
    void buildItemRow(float& y);
    void buildEnergyRow(float& y);
    // Centres a row of tiles of the given width at y, shrunk to fit when it is wider than the popup.
    void placeRow(const std::shared_ptr<platform::View>& row, float width, float y, float height);
    void buildMonsterCard(float y);
    void buildRune(float y);
    void buildRecipe(float y);
    void runEntryAnimation();
    void showRewardArea();
    void startCounting();

    std::shared_ptr<GameReward> _reward;
    std::shared_ptr<BattleReward> battleReward_;  // set when the bundle is a battle's reward
    std::shared_ptr<platform::View> _contentView;
    std::shared_ptr<platform::View> _iconView;
    std::shared_ptr<platform::ImageView> _iconBgView;
    std::shared_ptr<platform::ImageView> _iconImgView;
    std::shared_ptr<platform::View> _rewardView;
    std::shared_ptr<platform::Button> _btnOK;
    std::shared_ptr<NumberAnimalLabel> lblExp;
    std::shared_ptr<NumberAnimalLabel> lblFloor;
    std::shared_ptr<NumberAnimalLabel> lblAttack;
    std::shared_ptr<MonsterIconStartView> monsterIcon;
    int32_t rewExp = 0;
    int32_t jumpFloor = 0;
    int32_t attackValue = 0;
    bool isLabAnimal = false;

private:
    std::weak_ptr<RewardViewDelegate> rewardDelegate_;
};
