// The timed states of a slot panel (summon, update, upgrade and revive countdowns, finishing early)
// and the actions the lab and the monster info popup ask of it.
#include "screens/lab/slot/MonsterFullView.h"

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/GameTimer.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/world/reward/BaseReward.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Font.h"
#include "screens/lab/badges/HpInfoView.h"
#include "screens/lab/badges/StarView.h"
#include "screens/mall/reward/ClearRewardView.h"

// For a slot holding monster 7 this gives Slot_7; without a slot it gives Slot_-1.
std::string MonsterFullView::getTimeKey() const
{
    return platform::format("Slot_%d", {_slotInfo ? _slotInfo->monsterId : -1});
}

// Shows the countdown overlay for any state other than ready and dead. When
// checkAndSetMonsterUpdate returns true, the overlay is dropped instead, and removeUpState runs
// only if that left the slot ready. Otherwise taps on the monster are blocked, the hp badge is
// hidden for a busy slot, and a 66-point strip is centred vertically, for example at y 67 in a
// 200-point panel.
void MonsterFullView::resetUpView()
{
    if (!_isInit || !_slotInfo) return;
    initRuneView();
    const int state = _slotInfo->monsterState;
    if (state == SlotInfo::stateReady || state == SlotInfo::stateDead) return;
    if (GameData::extendInstance()->checkAndSetMonsterUpdate(_slotInfo)) {
        if (_slotInfo->monsterState == SlotInfo::stateReady) removeUpState();
        if (_upView) _upView->removeFromSuperview();
        _upView.reset();
        return;
    }
    setCallAnimal(false);
    if (_upView) _upView->removeFromSuperview();
    if (_hpInfoView && state == SlotInfo::stateBusy) _hpInfoView->setHidden(true);

    const float W = bounds().size.width;
    _upView = platform::View::make(platform::Rect{0, (bounds().size.height - 66) / 2, W, 66});
    addSubview(_upView);
    // Later tests override earlier ones: level 0 reads callingStr, level 1 updatingStr, level 2
    // with grade 1 or more upgradeStr, and a slot whose checkDeadState is true reads reviveStr
    // whatever its level.
    std::string titleKey = "callingStr";
    if (_slotInfo->monsterLevel >= 1) titleKey = "updatingStr";
    if (_slotInfo->monsterLevel == 2 && _slotInfo->getGrade() >= 1) titleKey = "upgradeStr";
    if (_slotInfo->checkDeadState()) titleKey = "reviveStr";
    const bool english = UiEdition::isEnVersion();
    _upTitle = CreateLable::CreateStrokeLable({0, 0, W, 18}, platform::Color::white(), 13, platform::Color::black(), 2,
                                              GameBase::getLocalString(titleKey), false, platform::TextAlignment::Center);
    _upTitle->setFont(english ? platform::Font(UiEdition::kEnglishFont, 13) : platform::Font::systemFont(12));
    _upView->addSubview(_upTitle);
    _upLabTime = CreateLable::CreateStrokeLable({0, 18, W, 18}, platform::Color::rgb(110, 233, 10), 13, platform::Color::black(), 2, "",
                                                false, platform::TextAlignment::Center);
    _upView->addSubview(_upLabTime);
    std::weak_ptr<MonsterFullView> weakSelf = self();
    _jumpBtn = CreateButton::popNormalButton({121, 0, 81, 66}, platform::Owner::of(weakSelf), [this](platform::Control&) { JumpButtonTouch(); },
                                             "lab_up_button", "lab_up_button_sel", "", "", "");
    _jumpBtn->setInsets({}, {}, {36, 0, 0, 0});
    auto jumpText = CreateLable::CreateSimpleLable({0, 38, 81, 28}, platform::Color::white(), 13, GameBase::getLocalString("btnJumpText"), false,
                                                   platform::TextAlignment::Center);
    jumpText->setFont(english ? platform::Font(UiEdition::kEnglishFont, 11) : platform::Font::systemFont(10));
    _jumpBtn->addSubview(jumpText);
    _upView->addSubview(_jumpBtn);

    // The label is filled once now so it is not blank for the first second. If the job has already
    // run out, updateLabTime calls removeUpState, which clears _upView, and no timer is
    // registered.
    _slotInfo->setCurrentTime(GameTimer::getCurrentTime());
    updateLabTime();
    if (!_upView) return;
    // The tick holds only a weak reference, so a destroyed panel is skipped rather than kept
    // alive.
    GameTimer::shareInstance()->registerRepeatTimer(getTimeKey(), 1000, [weakSelf](const std::shared_ptr<TimerData>& timer, int64_t, bool) {
        auto panel = weakSelf.lock();
        if (!panel || !panel->_slotInfo) return;
        panel->_slotInfo->setCurrentTime(timer->timeStamp);
        panel->updateLabTime();
    });
}

// Remaining time is the end minus now, in whole seconds: begin 10000, jobLength 60000 and now
// 25500 give 44500 ms, shown as 44. At or past the end, the job is finished instead.
void MonsterFullView::updateLabTime()
{
    if (!_isInit || !_slotInfo || _slotInfo->monsterState == SlotInfo::stateReady || !_upLabTime) return;
    const int64_t end = _slotInfo->beginTime + _slotInfo->jobLength();
    if (end <= _slotInfo->currentTime) {
        removeUpState();
        return;
    }
    _upLabTime->setText(GameMonster::getUpdateTimeStr(int32_t((end - _slotInfo->currentTime) / 1000)));
}

// Order matters: taps come back and the timer stops before the overlay goes, updateMonsterEnd runs
// before resetMonsterView so the redraw sees the finished job, and any jump confirmation still
// open is removed last.
void MonsterFullView::removeUpState()
{
    if (!_isInit || !_slotInfo) return;
    setCallAnimal(true);
    GameTimer::shareInstance()->removeTimer(getTimeKey());
    if (_upView) _upView->removeFromSuperview();
    _upView.reset();
    _upLabTime.reset();
    _upTitle.reset();
    _jumpBtn.reset();
    _slotInfo->updateMonsterEnd();
    resetMonsterView();
    removeUpdateNotify(kJumpMsgTag);
}

void MonsterFullView::removeUpdateNotify(int tag)
{
    auto host = ViewManager::shareInstance()->NavigationController()->view();
    auto subviews = host->subviews();
    for (auto& view : subviews)
        if (view->tag() == tag) view->removeFromSuperview();
}

void MonsterFullView::setCallAnimal(bool flag)
{
    if (!_isInit) return;
    if (_monsterView) _monsterView->setUserInteractionEnabled(flag);
    if (flag)
        doViewDisappear();
    else
        doViewShow();
}

// A ready slot has nothing left to count, so the job is closed; any other state rebuilds the
// overlay.
void MonsterFullView::doRestartTime()
{
    if (_slotInfo->monsterState == SlotInfo::stateReady)
        removeUpState();
    else
        resetUpView();
}

// The price comes from getJumpToken over the full jobLength. A price of 0 or less shows nothing. A
// price above the player's tokens shows the lab's crystal alert and returns before the second
// tutorial notice. Otherwise a confirmation tagged kJumpMsgTag is shown and the tutorial moves on
// at once, without waiting for the answer.
void MonsterFullView::JumpButtonTouch()
{
    auto gameData = GameData::shareInstance();
    const bool newer = gameData->isNewer != 0;
    if (newer) postTutorial("NotifyHideToturialArrow");
    SoundEngine::shareInstance()->playSound(4);
    const int price = _slotInfo->getJumpToken(int32_t(_slotInfo->jobLength()));
    if (price > 0) {
        auto lab = _superView.lock();
        if (!lab) return;
        if (price > gameData->getToken()) {
            lab->alertNeedMoreCrystal();
            return;
        }
        std::weak_ptr<MonsterFullView> weakSelf = self();
        lab->showGameMsg(platform::format(GameBase::getLocalString("upUseTokenMsg", price), {price}), price, 3, kJumpMsgTag, [weakSelf, price](int answer) {
            auto panel = weakSelf.lock();
            // Only answer 1 confirms; any other answer, or a panel or slot gone in the meantime,
            // leaves the job running.
            if (answer != 1 || !panel || !panel->_slotInfo) return;
            panel->_isJump = true;
            panel->_slotInfo->jumpCallMonster(price);
            panel->removeUpState();
            panel->_isJump = false;
        });
    }
    if (newer) postTutorial("NotifyToturialNext");
}

// Puts the slot into the busy state with the new monster and removes the call button; the
// countdown itself is not started here.
void MonsterFullView::callMonster(int monsterId, int levelId)
{
    _slotInfo->resetMonster(monsterId, levelId, SlotInfo::stateBusy, true, false);
    if (_callBtn) _callBtn->removeFromSuperview();
    _callBtn.reset();
    resetMonsterView();
}

// Works only on a ready slot. Level 0 goes to 1 and level 1 goes to 2. At level 2 the level stays
// the same and the call is flagged as an upgrade, until getGrade reaches UpMaxMonsterGrade, when
// the click does nothing.
void MonsterFullView::onUpdateClick()
{
    if (_slotInfo->monsterState != SlotInfo::stateReady) return;
    const int maxGrade = GameInfo::configInstance()->UpMaxMonsterGrade;
    if (_slotInfo->monsterLevel >= 2 && _slotInfo->getGrade() >= maxGrade) return;
    const bool isUpGrade = _slotInfo->monsterLevel == 2;
    const int level = isUpGrade ? 2 : _slotInfo->monsterLevel + 1;
    _slotInfo->resetMonster(_slotInfo->monsterId, level, SlotInfo::stateBusy, false, isUpGrade);
    _slotInfo->resetHpLevelUp();
    resetUpView();
}

// Works only on a dead slot, which keeps its monster and level and starts the revive countdown.
void MonsterFullView::onReviveClick()
{
    if (_slotInfo->monsterState != SlotInfo::stateDead) return;
    _slotInfo->resetMonster(_slotInfo->monsterId, _slotInfo->monsterLevel, SlotInfo::stateReviving, false, false);
    resetUpView();
}

// Needs at least one potion1, otherwise nothing happens. The star is saved before rebornSlot
// changes the slot, the star badge is hidden, and onCallMonsterEnd runs 100 ms later on the main
// run loop if the panel still exists.
void MonsterFullView::onRebornClick()
{
    if (GameData::shareInstance()->getPotion1() < 1) return;
    SoundEngine::shareInstance()->playSound(5);
    _slotInfo->resetMonster(_slotInfo->monsterId, _slotInfo->monsterLevel, SlotInfo::stateReady, true, false);
    _lastSlotStar = _slotInfo->star;
    _slotInfo->rebornSlot();
    resetMonsterView();
    if (_starView) _starView->setHidden(true);
    std::weak_ptr<MonsterFullView> weakSelf = self();
    platform::RunLoop::main().after(100, [weakSelf] {
        if (auto panel = weakSelf.lock()) panel->onCallMonsterEnd();
    });
}

void MonsterFullView::onClearClick()
{
    // The timer is stopped first, while getTimeKey still reads the monster the slot held; the
    // reward popup appears only when getClearReward returned one.
    GameTimer::shareInstance()->removeTimer(getTimeKey());
    auto reward = _slotInfo->getClearReward();
    _slotInfo->clearMonster(reward);
    if (reward) ClearRewardView::initWithClearMonster(reward)->showView();
}
