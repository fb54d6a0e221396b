/*
 * Runs the battle screen around hooks that a subclass fills in. initUI resets the flags, calls
 * initMonsterData, builds the views and calls initBattleData; startAnimal slides the interface in
 * and, one second later, restartBattle opens the first round. Each round, a touch-down stops the
 * timing bar and scores it, after which doBattleBarEnd updates the endless-tower combo and calls
 * doGameBattle. A later touch-down, or reaching the round's potion limit, starts the next sweep
 * through startBottomPointAnimal. isCanTouch and isPlayAnimal gate the touches, and currentRound
 * counts the potions used in the round.
 */
#include "screens/battle/BattleBaseController.h"

#include "BaseFunction/BaseView/PopViewSheduler.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/battle/BattleData.h"
#include "model/battle/BattleRound.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/skill/SkillBase.h"
#include "model/skill/SkillFactory.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "model/world/endless/GameEndless.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "screens/battle/BattleBarView.h"
#include "screens/battle/BattleMonsterView.h"
#include "screens/battle/BloodPanel.h"
#include "screens/battle/TopBloodView.h"
#include "screens/battle/UserPanelView.h"
#include "screens/battle/effects/BuffView.h"
#include "screens/battle/effects/ComboUpView.h"
#include "screens/battle/effects/ComboView.h"
#include "screens/battle/effects/EffectView.h"
#include "screens/lab/skill/SkillPopView.h"
#include "screens/tower/TowerLayout.h"
#include "screens/tower/quests/BattleTutorialView.h"

#include <algorithm>
#include <cmath>

using platform::Rect;

namespace {
// The skill id that potion type 3 gives to each living party slot.
constexpr int32_t kInvincibleSkill = 40;
using TowerLayout::kEndlessTowerType;
}  // namespace

void BattleBaseController::after(int64_t ms, std::function<void()> step)
{
    platform::RunLoop::main().after(ms, std::move(step), platform::Owner::of(weak_from_this()));
}

// --- construction ------------------------------------------------------------------------------

void BattleBaseController::initUI()
{
    // Every round flag starts false, so touches are ignored until restartBattle sets isCanTouch.
    CommonBaseController::initUI();
    view()->setBackgroundColor(platform::Color::black());
    isCanTouch = isPlayAnimal = isNextFloor = isRebattle = isExit = isTMEnd = false;
    initMonsterData();
    if (floor)
        floor->initBattle();
    // buildViews reads tower, floor and slotArray, and runs after initMonsterData and
    // floor->initBattle; initBuffViews needs the panel that buildViews creates.
    buildViews();
    initBattleData();
    panelView->initBuffViews();
    auto owner = platform::Owner::of(weak_from_this());
    platform::NotificationCenter::defaultCenter().addObserver(owner, "NotifyBattleBloodAnimal",
                                                             [this](const platform::Notification&) { playBloodAnimal(); });
    if (GameData::shareInstance()->isNewer)
        btnClose->setHidden(true);
}

void BattleBaseController::buildViews()
{
    const auto size = view()->bounds().size;
    const float W = size.width, H = size.height;
    battleView = std::make_shared<platform::View>(Rect(0, 0, W, H));
    view()->addSubview(battleView);
    // The 568-point-tall background is anchored to the bottom, so on a 480-point screen its top 88
    // points lie above the view.
    auto background = std::make_shared<platform::ImageView>(Rect(0, H - 568, W, 568));
    background->setImage(ImageService::load(platform::format("battle_bg_%d", {tower ? tower->getImageIndex() : 1})));
    battleView->addSubview(background);
    // Only the endless tower gets the combo overlay; it is added straight after the background, so
    // it lies beneath every other battle view.
    if (tower && tower->towerType == kEndlessTowerType) {
        comboUpView = ComboUpView::initWithFrame(battleView->bounds());
        comboUpView->setHidden(true);
        battleView->addSubview(comboUpView);
    }
    battleBottomView = std::make_shared<platform::View>(Rect(0, 0, W, H));
    battleView->addSubview(battleBottomView);
    monsterBgView = BattleMonsterView::initWidthData(floor);
    battleBottomView->addSubview(monsterBgView);
    bloodView = TopBloodView::initWithData(Rect(0, 0, W, 90), floor);
    battleBottomView->addSubview(bloodView);
    floorBuffView = BuffView::initWithData(Rect(22, 92, W, 30), floor, 10);
    floorBuffView->setHidden(true);
    battleBottomView->addSubview(floorBuffView);
    // The bar sits 134 points above the bottom and is 35 points tall, just above the 74-point card
    // panel.
    battleBarView = BattleBarView::initWithFrame(Rect(0, H - 134, W, 35));
    battleView->addSubview(battleBarView);
    panelView = UserPanelView::initWithFrame(Rect(0, std::floor(H - 74), W, 74));
    panelView->delegate = self<UserPanelViewDelegate>();
    panelView->retSlotMonsters(slotArray, false, tower && tower->isEndlessTower());
    panelView->genMonstersEngry();
    for (int i = 0; i < 3; ++i)
        panelView->getCardView(i)->delegate = self<CardViewDelegate>();
    battleView->addSubview(panelView);
    const float effectTop = std::floor(bloodView->frame().maxY());
    // The effect layer starts at the bottom edge of the 90-point blood bar and takes no touches,
    // so taps reach the views under it.
    effectView = std::make_shared<EffectView>(Rect(0, effectTop, W, H - 90));
    effectView->setUserInteractionEnabled(false);
    battleView->addSubview(effectView);
    auto owner = platform::Owner::of(weak_from_this());
    btnClose = CreateButton::popCloseButton(72, static_cast<int>(W), owner, [this](platform::Control&) { buttonCloseClick(); });
    battleView->addSubview(btnClose);
    // The potion panel starts at x = W, just beyond the right edge; startAnimal slides it in.
    bloodPanel = BloodPanel::initWidthData(Rect(W, H - 197, 180, 75), slotArray, true);
    bloodPanel->delegate = self<BloodPanelDelegate>();
    bloodPanel->playLightImageAnimal();
    battleView->addSubview(bloodPanel);
}

// --- lifecycle ---------------------------------------------------------------------------------

void BattleBaseController::startAnimal()
{
    bloodView->startAnimal();
    battleBarView->startAnimal();
    // The potion panel is dismissed while the interface slides in; each sweep start decides again
    // whether to show it.
    bloodPanel->doViewDisappear();
    const float W = view()->bounds().width();
    auto closeButton = btnClose;
    auto panel = bloodPanel;
    auto monster = monsterBgView;
    platform::AnimationTiming timing;
    timing.duration = 0.25;
    timing.curve = platform::AnimationCurve::EaseOut;
    platform::View::animate(timing, [&] {
        const auto c = closeButton->frame();
        // The close button goes to x 270, whatever the view's width, and the panel ends flush with
        // the right edge.
        closeButton->setFrame(Rect(270, c.y(), c.width(), c.height()));
        const auto p = panel->frame();
        panel->setFrame(Rect(W - p.width(), p.y(), p.width(), p.height()));
    }, [monster](bool) { monster->doViewShow(); });
    auto sound = SoundEngine::shareInstance();
    sound->stopBackGroundMusic();
    // Every tower type other than 0 uses track 44; type 0, or no tower, uses 32.
    sound->playBattleBackGround(tower && tower->towerType != 0 ? 44 : 32);
    after(1000, [this] { restartBattle(); });
}

void BattleBaseController::viewWillAppear(bool animated)
{
    // The pop-up scheduler stays suspended while the battle is on screen and resumes in
    // viewDidDisappear.
    PopViewSheduler::shareInstance()->suspend();
    CommonBaseController::viewWillAppear(animated);
    ViewManager::shareInstance()->ShowTopAndBottom(false, false, false);
}

void BattleBaseController::viewDidAppear(bool animated)
{
    CommonBaseController::viewDidAppear(animated);
    checkComboAnimal();
    auto data = GameData::shareInstance();
    if (!data->isNewer)
        return;
    auto share = BHShareData::shareInstance();
    const float H = view()->bounds().height();
    const auto tip = [&](const char* marker, Rect rect, const char* key) {
        BattleTutorialView::showTip(rect, GameBase::getLocalString(key));
        share->setData(marker, false, false);
    };
    // Each tip sets its marker, so a new player sees the first tip over the bar in one battle and
    // the second tip in a later battle; at most one shows per appearance.
    if (!share->getData("IsFirstBattle"))
        tip("IsFirstBattle", Rect(8, H - 139, 305, 36), "firstBattleTip");
    else if (!share->getData("IsSecondBattle"))
        tip("IsSecondBattle", Rect(18, 52, 31, 30), "secondBattleTip");
}

void BattleBaseController::viewDidDisappear(bool animated)
{
    CommonBaseController::viewDidDisappear(animated);
    PopViewSheduler::shareInstance()->resume();
}

void BattleBaseController::restartApplication(const platform::Notification& notification)
{
    CommonBaseController::restartApplication(notification);
    // On return from the background the combo overlay and the potion panel are checked again,
    // using the same potion-limit test as a sweep start.
    checkComboAnimal();
    if (checkOverPotion())
        bloodPanel->doViewDisappear();
    else
        bloodPanel->checkPlayAnimal();
}

void BattleBaseController::enterBackground(const platform::Notification& notification)
{
    CommonBaseController::enterBackground(notification);
    // Clearing the flag makes the next checkComboAnimal restart the overlay animation instead of
    // returning early.
    isComboAnimal = false;
}

void BattleBaseController::doDealloc()
{
    CommonBaseController::doDealloc();
    if (monsterBgView)
        monsterBgView->clearImages();
    if (battleBarView)
        battleBarView->stopPointAnimal(false);
}

// --- the round loop ----------------------------------------------------------------------------

void BattleBaseController::touchesBegan(const platform::TouchSet& touches, const platform::Event& event)
{
    CommonBaseController::touchesBegan(touches, event);
    // Both touch methods forward to onViewTouch, but only a touch-down does anything there.
    onViewTouch(true);
}

void BattleBaseController::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    CommonBaseController::touchesEnded(touches, event);
    onViewTouch(false);
}

void BattleBaseController::restartBattle()
{
    isPlayAnimal = false;
    isPlayEndAnimal = false;
    isCanTouch = true;
    floorBuffView->setHidden(false);
    // A fresh round resets the potion count that checkOverPotion reads.
    currentRound = std::make_shared<BattleRound>();
    // Once a TM floor has ended, isTMEnd stays true and the round count is not checked again.
    if (floor && floor->isTM && !isTMEnd)
        isTMEnd = floor->checkTMRound(battleData ? battleData->getRoundCount() : 0);
    // At the end of the game no new sweep starts; playTMEnd runs only when the TM round limit
    // ended it.
    if (checkGameEnd()) {
        if (isTMEnd)
            playTMEnd();
        return;
    }
    if (battleData)
        battleData->battleRoundEnd();
    startBottomPointAnimal();
}

void BattleBaseController::startBottomPointAnimal()
{
    if (checkGameEnd())
        return;
    // Once the round's potion limit is reached, the potion panel is dismissed rather than offered
    // again.
    if (checkOverPotion())
        bloodPanel->doViewDisappear();
    else
        bloodPanel->checkPlayAnimal();
    battleBarView->startPointAnimal();
    panelView->closeBloodMode();
}

void BattleBaseController::onViewTouch(bool isDown)
{
    if (!isDown || isPlayAnimal || !isCanTouch)
        return;
    // A tap while the pointer sweeps stops and scores it; a tap while it is stopped, such as after
    // a potion halted it, leaves blood mode and starts a new sweep.
    if (battleBarView->isPointAnimal()) {
        doBattleBarEnd();
        return;
    }
    if (isBloodMode)
        setBloodMode(false);
    startBottomPointAnimal();
}

void BattleBaseController::doBattleBarEnd()
{
    battleBarView->stopPointAnimal(true);
    if (tower && tower->towerType == kEndlessTowerType) {
        auto endless = GameEndless::shareInstance();
        // celCombo takes its own copy of the party slots, built from slotArray.
        MonsterItemArray slots(slotArray.begin(), slotArray.end());
        endless->celCombo(battleBarView->attackPercent(), slots);
        // The combo label is placed 40 points above the vertical middle of emeryPlayRect, with
        // that rect read relative to the effect layer.
        const int32_t top = static_cast<int32_t>(
            std::floor(effectView->frame().y() + emeryPlayRect.y() + emeryPlayRect.height() * 0.5f - 40));
        ComboView::PlayCombo(view(), endless->comboCount, battleBarView->attackPercent(), top);
        // A combo below 20 hides the overlay; from 20 up, checkComboAnimal shows it or keeps it
        // running.
        if (endless->comboCount < 20) {
            if (comboUpView)
                comboUpView->setHidden(true);
        } else {
            checkComboAnimal();
        }
    }
    doGameBattle();
}

void BattleBaseController::checkComboAnimal()
{
    if (!comboUpView)
        return;
    const int32_t count = GameEndless::shareInstance()->comboCount;
    if (count < 20) {
        comboUpView->setHidden(true);
        isComboAnimal = false;
        return;
    }
    if (isComboAnimal)
        return;
    // The overlay grows more visible with the combo, capped at 0.2: count 20 gives 0.02, count 100
    // gives 0.06, and the cap is reached at count 380.
    comboUpView->removeAllAnimations();
    comboUpView->setHidden(false);
    comboUpView->setAlpha(std::min(static_cast<float>(count) * 0.01f / 20.f + 0.01f, 0.2f));
    comboUpView->beginAnimation();
    isComboAnimal = true;
}

bool BattleBaseController::checkOverPotion() const
{
    // With no round yet, the limit is never reached.
    return currentRound && currentRound->usedPotion >= GameInfo::configInstance()->roundUsePotion;
}

void BattleBaseController::setBloodMode(bool mode)
{
    if (mode) {
        // Entering blood mode hides the effects and halts the bar, without scoring, only when some
        // filled slot (monsterId not -1) is below full HP; the flag itself is stored in every
        // case.
        const bool hurt = std::any_of(slotArray.begin(), slotArray.end(), [](const auto& slot) {
            return slot && slot->monsterId != -1 && slot->getBattleCurrentHp() < slot->getSlotHp();
        });
        if (hurt) {
            effectView->setHidden(true);
            battleBarView->stopPointAnimal(false);
        }
    }
    isBloodMode = mode;
}

void BattleBaseController::onBloodClick(int32_t potionType)
{
    if (isPlayAnimal)
        return;
    auto sound = SoundEngine::shareInstance();
    // Type 1 toggles the panel's blood mode and copies the panel's resulting state into this
    // controller.
    if (potionType == 1) {
        sound->playSound(4);
        panelView->setBloodMode(1);
        setBloodMode(panelView->isBloodMode());
    } else if (potionType == 2) {
        // Type 2 heals the whole party only when someone is hurt; otherwise only the tap sound
        // plays.
        if (panelView->checkHurtMember()) {
            sound->playSound(19);
            panelView->doGroupBlood(2);
        } else {
            sound->playSound(4);
        }
    } else if (potionType == 3 && GameData::shareInstance()->getPotion3() >= 1) {
        bool given = false;
        for (const auto& slot : slotArray) {
            if (!slot || slot->checkEmptyOrDead())
                continue;
            auto buff = SkillFactory::shareInstance()->CreateSkillBase(kInvincibleSkill, slot->monsterId, slot->monsterLevel, false, slot);
            slot->addBuff(buff, true);
            given = true;
        }
        if (given) {
            sound->playSound(37);
            auto data = GameData::shareInstance();
            data->setPotion3(data->getPotion3() - 1);
            panelView->doGroupBlood(3);
        }
    }
    // Buffs are regenerated after every potion tap, whichever branch ran and even when nothing was
    // used.
    regenMonsterBuff(nullptr);
}

void BattleBaseController::onUsedPotion(int32_t, int32_t)
{
    if (currentRound)
        currentRound->usedPotion += 1;
    // Reaching the limit restarts the sweep, and startBottomPointAnimal then dismisses the potion
    // panel.
    if (checkOverPotion())
        startBottomPointAnimal();
    regenMonsterBuff(nullptr);
}

void BattleBaseController::onItemClick(CardView& card, int32_t monsterId, int32_t)
{
    // A monster id of -1 marks an empty card or slot, so these taps open nothing.
    if (monsterId == -1)
        return;
    auto slot = card.slotInfo();
    if (!slot || slot->monsterId == -1)
        return;
    // Kept so that the ending can close it.
    skillPopView = SkillPopView::initWithData(slot->getMonsterSkills(), slot->getAttackType());
    skillPopView->showView();
}

void BattleBaseController::playBloodAnimal()
{
    const auto size = view()->bounds().size;
    // The full-screen red layer is made once, takes no touches, and is reused by later flashes
    // while it still exists.
    if (!bloodBgView) {
        bloodBgView = std::make_shared<platform::ImageView>(Rect(0, 0, size.width, size.height));
        bloodBgView->setImage(ImageService::load("blood_layer_bg"));
        bloodBgView->setUserInteractionEnabled(false);
        view()->addSubview(bloodBgView);
    }
    auto layer = bloodBgView;
    layer->setAlpha(0.02f);
    // Each pulse takes 0.2 s from alpha 0.02 to 0.9 and back, repeated 3.5 times, so it ends on
    // the bright side before the layer is removed.
    platform::View::animate(0.2, [&] {
        platform::View::setAnimationRepeatCount(3.5f);
        platform::View::setAnimationRepeatAutoreverses(true);
        layer->setAlpha(0.9f);
    }, [weak = std::weak_ptr<BattleBaseController>(self<BattleBaseController>()), layer](bool) {
        layer->removeFromSuperview();
        // The member is cleared only if it still holds this layer, and the weak pointer keeps the
        // callback from holding the screen alive.
        if (auto screen = weak.lock(); screen && screen->bloodBgView == layer)
            screen->bloodBgView.reset();
    });
    AnimationHelper::shakeView(battleView, 10, 0.6f);
}
