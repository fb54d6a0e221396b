/*
 * Declares the lab's slot panel, which keeps the slot model it draws, weak links to the lab
 * controller and to its delegate, and the subviews it builds. A countdown runs through three
 * calls: resetUpView builds the overlay and a one-second timer named by getTimeKey, updateLabTime
 * refreshes the remaining time on each tick, and removeUpState ends the job, drops the overlay and
 * redraws the monster. The click handlers change the slot's state first and then start or end that
 * countdown. The countdown calls and setCallAnimal do nothing until _isInit is set.
 */
#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "BaseFunction/BaseView/InfoViewDelegate.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/lab/card/CardInfoViewDelegate.h"
#include "screens/lab/slot/MonsterFullViewDelegate.h"

#include <memory>
#include <string>

class CommonBaseController;
class HpInfoView;
class LevelView;
class MosterBorderView;
class SixView;
class SlotInfo;
class StarView;

// One page of the lab: the panel of a team slot (empty, a monster, a dead monster, with the
// countdown of a summon, update, upgrade or revive), or the lock panel of the next slot to buy.
// Panels are drawn lazily, the first time they become the lab's current or next page.
class MonsterFullView : public BaseView, public CardInfoViewDelegate, public InfoViewDelegate {
public:
    // Tag of the confirmation message that JumpButtonTouch shows; when a countdown ends,
    // removeUpdateNotify is called with it and removes every view carrying this tag from the
    // navigation controller's view.
    static constexpr int kJumpMsgTag = 12345;

    MonsterFullView(platform::Rect frame, int index, const std::shared_ptr<CommonBaseController>& superView);
    static std::shared_ptr<MonsterFullView> initWithMonster(platform::Rect frame, int index,
                                                            const std::shared_ptr<CommonBaseController>& superView);
    void initData();
    void initUI() override;
    void initMonsterView();
    void resetMonsterView();
    void initLockView();
    void lockButtonClick();
    void monsterClick();
    void callMonsterClick();
    void resetUnlockView(const std::shared_ptr<SlotInfo>& slot);
    void doViewShow() override;
    void doViewDisappear() override;
    void onInfoViewClosed() override {}

    // Timed states and actions.
    void resetUpView();
    void updateLabTime();
    void removeUpState();
    // Name of the slot's repeating timer, built from the monster id at the moment of the call, so
    // stopping it has to happen while the slot still holds the same monster.
    std::string getTimeKey() const;
    void setCallAnimal(bool flag);
    void doRestartTime();
    // A dead slot only needs its monster redrawn; no countdown is started here.
    void doSlotDead() { resetMonsterView(); }
    // Removes each view with the given tag from the navigation controller's view, not only the
    // first match.
    void removeUpdateNotify(int tag);
    void JumpButtonTouch();
    void callMonster(int monsterId, int levelId);
    void onUpdateClick() override;
    void onReviveClick() override;
    void onRebornClick() override;
    void onClearClick() override;
    void onCallMonsterEnd();

    const std::shared_ptr<SlotInfo>& slotInfo() const { return _slotInfo; }
    void setSlotInfo(std::shared_ptr<SlotInfo> slot) { _slotInfo = std::move(slot); }
    // Returns null once the delegate has been destroyed, since only a weak reference is kept.
    std::shared_ptr<MonsterFullViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<MonsterFullViewDelegate>& delegate) { _delegate = delegate; }

    // What the panel shows, for the lab and its tests.
    int index() const { return _index; }
    bool isLock() const { return _isLock; }
    bool isInit() const { return _isInit; }
    const std::shared_ptr<platform::Button>& monsterView() const { return _monsterView; }
    const std::shared_ptr<platform::Button>& callButton() const { return _callBtn; }
    const std::shared_ptr<platform::Button>& lockButton() const { return _lockBtn; }
    const std::shared_ptr<platform::Label>& lockLabel() const { return _lockLabel; }
    const std::shared_ptr<platform::View>& upView() const { return _upView; }
    const std::shared_ptr<platform::Label>& upTitle() const { return _upTitle; }
    const std::shared_ptr<platform::Label>& upLabTime() const { return _upLabTime; }
    const std::shared_ptr<platform::Button>& jumpButton() const { return _jumpBtn; }
    const std::shared_ptr<StarView>& starView() const { return _starView; }
    const std::shared_ptr<HpInfoView>& hpInfoView() const { return _hpInfoView; }
    const std::shared_ptr<LevelView>& levelView() const { return _levelView; }
    const std::shared_ptr<MosterBorderView>& border() const { return _border; }
    const std::shared_ptr<SixView>& sixView() const { return _sixView; }
    const std::shared_ptr<platform::Label>& nameLabel() const { return _nameLabel; }
    const std::shared_ptr<platform::ImageView>& attackTypeView() const { return _attackTypeView; }
    const std::shared_ptr<platform::View>& runeButtonLeft() const { return _runeBtnLeft; }
    const std::shared_ptr<platform::View>& runeButtonRight() const { return _runeBtnRight; }

private:
    void observe();
    bool isOwnSlot(const platform::Notification& notification) const;
    void drawMonster(const std::shared_ptr<platform::ImageView>& formFrame);
    void initRuneView();
    void onUpdateValue(const platform::Notification& notification);
    void userLevelChanged(const platform::Notification& notification);
    void userDeadChanaged(const platform::Notification& notification);
    void slotClearChanged(const platform::Notification& notification);
    void gameDataChanged(const platform::Notification& notification);
    void onStarValueChanged(const platform::Notification& notification);
    void refreshHpAndAttack();
    void postTutorial(const char* name);
    std::shared_ptr<MonsterFullView> self();

    // Slot model shared with the game data; the click handlers and doRestartTime read it without a
    // null check, so it must be set before they run.
    std::shared_ptr<SlotInfo> _slotInfo;
    int _index = 0;
    bool _isLock = false;
    std::shared_ptr<platform::View> _monView;
    std::shared_ptr<platform::ImageView> _bgImageView;
    std::shared_ptr<platform::Button> _monsterView;
    std::shared_ptr<platform::View> _panelInfoView;
    std::shared_ptr<HpInfoView> _hpInfoView;
    // The countdown overlay, its title, its time label and its jump button exist only between
    // resetUpView and removeUpState, which resets all four.
    std::shared_ptr<platform::View> _upView;
    std::shared_ptr<platform::Label> _upTitle;
    std::shared_ptr<platform::Label> _upLabTime;
    std::shared_ptr<platform::Button> _jumpBtn;
    std::shared_ptr<platform::View> _lockView;
    std::shared_ptr<platform::Button> _lockBtn;
    std::shared_ptr<platform::Label> _lockLabel;
    // Weak, so the panel does not keep the lab alive; JumpButtonTouch stops when the lab has gone.
    std::weak_ptr<CommonBaseController> _superView;
    std::shared_ptr<platform::Button> _callBtn;
    std::shared_ptr<SixView> _sixView;
    std::shared_ptr<StarView> _starView;
    std::shared_ptr<platform::Label> _nameLabel;
    std::shared_ptr<platform::ImageView> _attackTypeView;
    std::weak_ptr<MonsterFullViewDelegate> _delegate;
    // Star the slot had just before onRebornClick called rebornSlot.
    int _lastSlotStar = 0;
    std::shared_ptr<LevelView> _levelView;
    std::shared_ptr<platform::View> _runeBtnLeft;
    std::shared_ptr<platform::View> _runeBtnRight;
    std::shared_ptr<MosterBorderView> _border;
    // Guards resetUpView, updateLabTime, removeUpState and setCallAnimal, which return at once
    // while it is false.
    bool _isInit = false;
    // True only while a confirmed jump runs jumpCallMonster and removeUpState.
    bool _isJump = false;
};
