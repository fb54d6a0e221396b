#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/InfoViewDelegate.h"
#include "model/battle/BattleAttack.h"
#include "model/battle/BattleReward.h"
#include "model/battle/EffectData.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/battle/BloodPanelDelegate.h"
#include "screens/battle/CardViewDelegate.h"
#include "screens/battle/UserPanelViewDelegate.h"
#include "screens/mall/raffle/RaffleViewDelegate.h"
#include "screens/mall/reward/RewardViewDelegate.h"
#include "screens/tower/story/CloseStoryDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BattleBarView;
class BattleData;
class BattleMonsterView;
class BattleRound;
class BloodPanel;
class BuffView;
class ComboUpView;
class EffectView;
class GameFloor;
class GameMonster;
class GameTower;
class RaffleView;
class SkillPopView;
class SlotInfo;
class TopBloodView;
class UserPanelView;

// The battle screen's views, touch loop, potions, combo displays, tutorial tips and every ending.
// The battle controller fills in the hooks that tie it to the battle engine and the playback.
class BattleBaseController : public CommonBaseController,
                             public EffectDataDelegate,
                             public BloodPanelDelegate,
                             public UserPanelViewDelegate,
                             public CardViewDelegate,
                             public BattleRewardDelegate,
                             public RaffleViewDelegate,
                             public CloseStoryDelegate,
                             public RewardViewDelegate,
                             public InfoViewDelegate {
public:
    using SlotArray = std::vector<std::shared_ptr<SlotInfo>>;

    // Hooks, in the order of the round.
    virtual void restartBattle();
    virtual void closeWithResult(int32_t result) {}
    virtual void initMonsterData() {}
    virtual void initBattleData() {}
    virtual void doGameBattle() {}
    virtual bool checkGameEnd() { return false; }
    virtual void regenMonsterBuff(BattleAttack* attack) {}
    virtual void buttonCloseClick() {}

    // Lifecycle.
    void initUI() override;
    void startAnimal() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    bool isShowSettingView() override { return false; }
    void restartApplication(const platform::Notification& notification) override;
    void enterBackground(const platform::Notification& notification) override;
    void doDealloc() override;
    void touchesBegan(const platform::TouchSet& touches, const platform::Event& event) override;
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;

    // The round loop.
    void onViewTouch(bool isDown);
    void startBottomPointAnimal();
    void doBattleBarEnd();
    void checkComboAnimal();
    bool checkOverPotion() const;
    void setBloodMode(bool isBloodMode);
    // The card delegate's onBloodClick (a card tapped in blood mode) is a different event.
    using CardViewDelegate::onBloodClick;
    void onBloodClick(int32_t potionType) override;
    void onUsedPotion(int32_t potionType, int32_t count) override;
    void onItemClick(CardView& card, int32_t monsterId, int32_t cardState) override;
    void playBloodAnimal();

    // Endings.
    void doBattleGameEnd();
    void clearViewBeforeEnd();
    void doGameEndAnimal(const std::shared_ptr<platform::View>& view, const std::shared_ptr<BattleMonsterView>& monsterView,
                         const std::shared_ptr<GameMonster>& monster, const std::shared_ptr<BattleReward>& reward,
                         std::function<void()> animalEndBlock);
    void playBowmAnim(const std::function<void(bool)>& completion);
    void showGameWinView();
    void doBattleLost();
    void doRebootSkill();
    void doRebootGame(int32_t cost);
    void playTMEnd();
    void closeTMInfoView(const std::shared_ptr<platform::View>& label);
    void playTMResult();
    void doTMEnd();
    void onReopen() override;
    bool onCloseButtonClicked(bool isNextFloor, bool isRebattle) override;
    void onInfoViewClosed() override;
    void onStoryEnd(CloseStoryView* story) override;
    void closeWithTransition(int32_t result);
    // The party whose revive the panel shows: the screen's own slots, or the dungeon's battle slots.
    SlotArray rebootSlots() const;

    std::shared_ptr<GameTower> tower;
    std::shared_ptr<GameFloor> floor;
    SlotArray slotArray;
    std::shared_ptr<platform::View> battleView;
    std::shared_ptr<platform::View> battleBottomView;
    std::shared_ptr<UserPanelView> panelView;
    std::shared_ptr<TopBloodView> bloodView;
    std::shared_ptr<BattleBarView> battleBarView;
    std::shared_ptr<BattleMonsterView> monsterBgView;
    std::shared_ptr<platform::ImageView> bloodBgView;
    std::shared_ptr<BuffView> floorBuffView;
    std::shared_ptr<BattleData> battleData;
    std::shared_ptr<BattleRound> currentRound;
    std::shared_ptr<BloodPanel> bloodPanel;
    std::shared_ptr<platform::Button> btnClose;
    std::shared_ptr<BattleReward> battleReward;
    // The raffle of a normal or nightmare win; made when a win ending starts, so it also marks that one has.
    std::shared_ptr<RaffleView> raffleView;
    std::shared_ptr<EffectView> effectView;
    std::shared_ptr<SkillPopView> skillPopView;
    std::shared_ptr<ComboUpView> comboUpView;
    platform::Rect emeryPlayRect;
    bool isPlayAnimal = false;
    bool isPlayEngryAnimal = false;
    bool isPlayUserAnimal = false;
    bool isPlayEndAnimal = false;
    bool isBloodMode = false;
    bool isCanTouch = false;
    bool isTMEnd = false;
    bool isNextFloor = false;
    bool isRebattle = false;
    bool isExit = false;
    bool isComboAnimal = false;

protected:
    explicit BattleBaseController(SlotArray slots) : slotArray(std::move(slots)) {}
    // A delayed step that does nothing once the screen is gone.
    void after(int64_t ms, std::function<void()> step);
    template <class T> std::shared_ptr<T> self() { return std::dynamic_pointer_cast<T>(shared_from_this()); }
    void buildViews();
    void showResultView(const std::shared_ptr<BattleReward>& reward, bool isWin);
    // Starts a win ending once: answers false when one has already started.
    bool beginWinEnding();
};
