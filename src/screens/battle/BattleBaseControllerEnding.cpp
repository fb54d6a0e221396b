// The endings of the battle screen: counting the attempt, the end animation, the reward popups,
// crediting, revives, the paid exit and how the screen closes.
#include "screens/battle/BattleBaseController.h"

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/battle/BattleData.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/GameEndless.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Device.h"
#include "screens/battle/BattleMonsterView.h"
#include "screens/battle/BattleResultView.h"
#include "screens/battle/TopBloodView.h"
#include "screens/battle/UserPanelView.h"
#include "screens/battle/effects/EffectView.h"
#include "screens/battle/effects/LabInfoView.h"
#include "screens/lab/monster/MonsterIconView.h"
#include "screens/lab/skill/SkillPopView.h"
#include "screens/mall/raffle/RaffleView.h"
#include "screens/tower/story/CloseStoryView.h"

#include <cmath>

using platform::Rect;

namespace {
// Tag given to the paid revive prompt in doRebootGame; the exit prompts use kMessageTag, and that
// is the tag clearViewBeforeEnd looks for.
constexpr int kCostTag = 10000;
// Skill id checked in showGameWinView: on an endless win, any living slot that has it marks the
// reward as doubled.
constexpr int32_t kAwardDoubled = 67;

// Prompts and the closing cover are searched for and played on the navigation controller's root
// view, not on this screen's own view.
std::shared_ptr<platform::View> navigationView() { return ViewManager::shareInstance()->NavigationController()->view(); }
}  // namespace

// Counts one attempt for the battle mode in shared data, picking the counter by GameData's
// towerType. For example, type 2 bumps "InfiniteChallenge", and a type outside 0 to 3 counts
// nothing.
void BattleBaseController::doBattleGameEnd()
{
    static const char* const counters[] = {"NormalChallenge", "DungeonChallenge", "InfiniteChallenge", "NightmareChallenge"};
    const int32_t type = GameData::shareInstance()->towerType;
    if (type >= 0 && type <= 3)
        BHShareData::shareInstance()->increaseInteger(counters[type]);
}

// Can run more than once in one ending, since doBattleLost calls it before and after the end
// animation. The skill popup pointer is reset after closing so later calls skip it.
void BattleBaseController::clearViewBeforeEnd()
{
    if (skillPopView) {
        skillPopView->closeWithAnimal();
        skillPopView.reset();
    }
    bloodView->clearViewBeforeEnd();
    if (auto box = navigationView()->sharedViewWithTag(kMessageTag))
        box->removeFromSuperview();
}

// Picks one of three endings. A missing reward, a loss or a missing monster view calls
// animalEndBlock at once. A win without a card (rewMonsterCard -1) fades the monster and bursts
// particles. A win with a card turns the monster into the card, and the last animation of each
// path runs animalEndBlock.
void BattleBaseController::doGameEndAnimal(const std::shared_ptr<platform::View>& host,
                                           const std::shared_ptr<BattleMonsterView>& monsterView,
                                           const std::shared_ptr<GameMonster>& monster, const std::shared_ptr<BattleReward>& reward,
                                           std::function<void()> animalEndBlock)
{
    if (!reward || !reward->isWin || !monsterView) {
        animalEndBlock();
        return;
    }
    auto picture = monsterView->getMonsterView();
    auto glow = monsterView->getMonsterLightView();
    const auto centerRect = monsterView->getMonsterCenterRect();
    if (picture->image())
        glow->setImage(ImageHelper::createImageWithGlow(picture->image(), 6, platform::Color::white(), 5, true));
    glow->removeAllAnimations();
    if (reward->rewMonsterCard == -1) {
        platform::View::animate(1.0, [&] { picture->setAlpha(0); });
        // Particles are drawn on host, so the monster's centre is converted into host coordinates
        // here.
        const auto center = monsterView->convertPointToView(centerRect.center(), host.get());
        // The delayed step copies glow, host, center and the completion because it runs after this
        // method has returned.
        after(800, [this, glow, host, center, animalEndBlock] {
            playBowmAnim([glow, host, center, animalEndBlock](bool) {
                platform::View::animate(0.5, [&] { glow->setAlpha(0); });
                AnimationHelper::animateCircleParticle(host, center, 150, ImageService::load("particle"), 200, 1.0f, 0.2,
                                                       animalEndBlock);
            });
        });
        return;
    }
    // A card was won: the monster shrinks away and the card's glow and icon come up in its place.
    const float side = platform::Device::current().isTablet() ? 174 : 96;
    const auto size = host->bounds().size;
    auto card = MonsterIconView::initWithFront(Rect((size.width - side) / 2, (size.height - side) / 2, side, side));
    // The card belongs to the passed monster when there is one, otherwise to the card id carried
    // by the reward.
    card->setupWithMonsterCard(GameData::shareInstance()->getMonsterCard(monster ? monster->monsterId : reward->rewMonsterCard));
    auto cardGlow = std::make_shared<platform::ImageView>();
    if (auto thumb = ImageHelper::getThumbnail(*card))
        cardGlow->setImage(ImageHelper::createImageWithGlow(thumb, 6, platform::Color::white(), 5, true));
    cardGlow->sizeToFit();
    cardGlow->setCenter({size.width / 2, size.height / 2});
    card->setAlpha(0);
    cardGlow->setAlpha(0);
    host->addSubview(cardGlow);
    host->addSubview(card);
    platform::View::animate(0.5, [&] { picture->setAlpha(0); });
    // Timeline from the start: the picture fades from 0 to 0.5 s, then picture and glow shrink to
    // 1% from 0.5 to 1.0 s. The card glow rises from 0.6 to 1.4 s, and a 0.5 s crossfade then
    // swaps glow for card, ending near 1.9 s.
    platform::AnimationTiming shrink;
    shrink.duration = 0.5;
    shrink.delay = 0.5;
    shrink.curve = platform::AnimationCurve::EaseIn;
    platform::View::animate(shrink, [&] {
        picture->setTransform(platform::AffineTransform::scale(0.01f, 0.01f));
        glow->setTransform(platform::AffineTransform::scale(0.01f, 0.01f));
    });
    platform::AnimationTiming rise;
    rise.duration = 0.8;
    rise.delay = 0.6;
    platform::View::animate(rise, [&] { cardGlow->setAlpha(1); }, [card, cardGlow, animalEndBlock](bool) {
        platform::View::animate(0.5, [&] {
            cardGlow->setAlpha(0);
            card->setAlpha(1);
        }, [animalEndBlock](bool) { animalEndBlock(); });
    });
}

// Calls completion straight away with true, so here the particle burst follows right after the 800
// ms delay.
void BattleBaseController::playBowmAnim(const std::function<void(bool)>& completion) { completion(true); }

void BattleBaseController::showResultView(const std::shared_ptr<BattleReward>& reward, bool isWin)
{
    auto result = PopViewBase::create<BattleResultView>();
    if (isWin)
        result->setRewardDelegate(self<RewardViewDelegate>());
    else
        result->setDelegate(self<InfoViewDelegate>());
    result->setupWithReward(reward);
    result->showView();
}

// The raffle view doubles as the mark that a win ending has begun. The first call creates it and
// returns true, and later calls return false so doGameWin and doTMEnd stop. showGameWinView needs
// it for tower types other than 1 and 2.
bool BattleBaseController::beginWinEnding()
{
    if (raffleView)
        return false;
    raffleView = PopViewBase::create<RaffleView>();
    raffleView->setCloseDelegate(self<RaffleViewDelegate>());
    return true;
}

// Chooses the reward screen by tower type. Type 1 credits the floor reward and type 2 may double
// the endless reward, and both then show the result view. Every other type, or no tower, shows the
// raffle made by beginWinEnding.
void BattleBaseController::showGameWinView()
{
    clearViewBeforeEnd();
    const int32_t type = tower ? tower->towerType : 0;
    if (type == 1) {
        battleReward->doFloorReward(battleReward->floorId);
        showResultView(battleReward, true);
        return;
    }
    if (type == 2) {
        for (const auto& slot : slotArray)
            if (slot && !slot->checkEmptyOrDead() && slot->checkHaveSkill(kAwardDoubled))
                battleReward->isDouble = true;
        // When isTMEnd is set the endless reward is not credited here, but the result view still
        // opens.
        if (!isTMEnd)
            battleReward->doEndlessReward(battleReward->floorId);
        showResultView(battleReward, true);
        return;
    }
    raffleView->setupWithReward(battleReward);
    raffleView->showView();
}

// Credits the stored reward, passing the current isDeal and then setting it, so later calls pass
// true. On a TM floor, isWin true with isTMEnd true gives realWin false.
void BattleBaseController::onReopen()
{
    if (!battleReward)
        return;
    const bool realWin = floor && floor->isTM ? battleReward->isWin && !isTMEnd : battleReward->isWin;
    battleData->dealBattleReward(*battleReward, battleReward->isDeal, realWin);
    battleReward->isDeal = true;
}

// A revert skill revives the party: every slot is reverted, the panel redraws and a new round
// starts.
void BattleBaseController::doRebootSkill()
{
    for (const auto& slot : slotArray)
        if (slot)
            slot->revertSlot();
    panelView->doMonsterReboot(slotArray, false, tower && tower->isEndlessTower());
    restartBattle();
}

BattleBaseController::SlotArray BattleBaseController::rebootSlots() const
{
    // A dungeon keeps its own selected party, so after a paid revive the panel is redrawn from
    // that instead of this screen's slots.
    return tower && tower->towerType == 1 ? GameDungeon::shareInstance()->getSelectSlot() : slotArray;
}

// Offers a paid revive for cost crystals; the callback holds a weak pointer, so an answer after
// the screen is gone does nothing. Any answer other than sure ends the battle as lost. Type 1 pays
// through the dungeon, any other type through endless with the current slots.
void BattleBaseController::doRebootGame(int32_t cost)
{
    const std::string text = platform::format(GameBase::getLocalString("dungeonDeadReboot", cost), {cost});
    std::weak_ptr<BattleBaseController> weak = self<BattleBaseController>();
    showGameMsg(text, cost, PopMsgView::CostCrystal, kCostTag, [weak, cost](int answer) {
        auto screen = weak.lock();
        if (!screen)
            return;
        if (answer != PopMsgView::kAnswerSure) {
            screen->doBattleLost();
            return;
        }
        if (screen->tower && screen->tower->towerType == 1) {
            GameDungeon::shareInstance()->doRebootBattle(cost);
        } else {
            MonsterItemArray slots(screen->slotArray.begin(), screen->slotArray.end());
            GameEndless::shareInstance()->doRebootBattle(cost, slots);
        }
        screen->panelView->doMonsterReboot(screen->rebootSlots(), false, screen->tower && screen->tower->isEndlessTower());
        screen->restartBattle();
    });
}

// The loss reward is generated and credited at once with both flags false. Given no monster,
// doGameEndAnimal calls back immediately unless the reward is marked a win. The callback closes
// popups again and opens the result view as a loss.
void BattleBaseController::doBattleLost()
{
    clearViewBeforeEnd();
    SoundEngine::shareInstance()->stopBattleBackGround();
    battleReward = battleData->genBattleReward(false);
    if (battleReward)
        battleData->dealBattleReward(*battleReward, false, false);
    doGameEndAnimal(view(), monsterBgView, nullptr, battleReward, [weak = std::weak_ptr<BattleBaseController>(self<BattleBaseController>())] {
        if (auto screen = weak.lock()) {
            screen->clearViewBeforeEnd();
            screen->showResultView(screen->battleReward, false);
        }
    });
}

// Anchors the TM title bubble above and left of the enemy play rect: with rect x 100 and bubble
// width 120 it starts at x 10. The chain then runs 2000 ms to closeTMInfoView, 100 ms to
// playTMResult and 300 ms to doTMEnd.
void BattleBaseController::playTMEnd()
{
    const std::string title = GameFloor::getTMTitle(battleData->getRoundCount(), true);
    const auto size = LabInfoView::getLabSize(title);
    auto label = std::make_shared<LabInfoView>(Rect(std::floor(emeryPlayRect.x() - size.width + 30),
                                                    std::floor(emeryPlayRect.y() - size.height + 20), size.width, size.height));
    effectView->addSubview(label);
    label->stupWithInfo(title);
    after(2000, [this, label] { closeTMInfoView(label); });
}

void BattleBaseController::closeTMInfoView(const std::shared_ptr<platform::View>& label)
{
    if (auto bubble = std::dynamic_pointer_cast<LabInfoView>(label))
        bubble->closeAnimal();
    after(100, [this] { playTMResult(); });
}

void BattleBaseController::playTMResult()
{
    auto monster = monsterBgView;
    platform::AnimationTiming timing;
    timing.duration = 1.0;
    timing.delay = 0.1;
    platform::View::animate(timing, [&] {
        monster->setAlpha(0.01f);
        monster->setTransform(platform::AffineTransform::scale(0.1f, 0.1f));
    });
    // doTMEnd is scheduled 300 ms in, while the 1 s shrink is still running.
    after(300, [this] { doTMEnd(); });
}

// Ends a TM floor as a win: the reward is generated as a loss, then forced to a win for the
// current floor. Unlike doGameWin, no attempt is counted and no end animation plays.
void BattleBaseController::doTMEnd()
{
    if (!beginWinEnding())
        return;
    clearViewBeforeEnd();
    SoundEngine::shareInstance()->stopBattleBackGround();
    battleReward = battleData->genBattleReward(false);
    battleReward->isWin = true;
    battleReward->floorId = floor->floorId;
    battleReward->delegate = self<BattleRewardDelegate>();
    showGameWinView();
}

// closeWithResult reads both flags later to choose the next floor or a replay.
bool BattleBaseController::onCloseButtonClicked(bool next, bool rebattle)
{
    isNextFloor = next;
    isRebattle = rebattle;
    closeWithTransition(-1);
    effectView->stopEffect();
    return true;
}

// Touches on the navigation view are blocked during the cover. At the covered midpoint a
// still-shown raffle closes without animation, and the screen, if alive, closes with result. At
// the end, touches come back and the battle-end notification is posted.
void BattleBaseController::closeWithTransition(int32_t result)
{
    auto host = navigationView();
    host->setUserInteractionEnabled(false);
    std::weak_ptr<BattleBaseController> weak = self<BattleBaseController>();
    auto raffle = raffleView;
    AnimationHelper::transitionCover(host, 1.0, [weak, raffle, result] {
        if (raffle && raffle->superview())
            raffle->closeWithoutAnimal();
        if (auto screen = weak.lock())
            screen->closeWithResult(result);
    }, [host] {
        host->setUserInteractionEnabled(true);
        platform::NotificationCenter::defaultCenter().post("NotifyBattleEndNotify");
    });
}

void BattleBaseController::onInfoViewClosed()
{
    // Keeps the screen alive across closeWithResult, which pops it from navigation, because
    // effectView is used afterwards.
    auto keep = shared_from_this();
    closeWithResult(-1);
    effectView->stopEffect();
    // A lost endless battle clears the endless mark and shows views 2 then 4.
    if (battleReward && !battleReward->isWin && tower && tower->towerType == 2) {
        GameData::extendInstance()->isEndless = false;
        auto manager = ViewManager::shareInstance();
        manager->showView(2, false);
        manager->showView(4, false);
    }
}

void BattleBaseController::onStoryEnd(CloseStoryView* story)
{
    // A null story is ignored; otherwise it fades out over 1 s and is removed.
    if (story)
        AnimationHelper::transitionRemoveView(story->shared_from_this(), 1.0, {});
}
