/*
 * Declares CardInfoView, which is both a view and the InfoViewDelegate and BreakViewDelegate for
 * the decompose popup it opens. One class serves two modes, chosen by isDetail. The accessors
 * expose the buttons and labels so owners can inspect or adjust them; which of these exist depends
 * on the mode and on the card's state, so many can be null. The card, monster and mode flags are
 * set once in the constructor and stay fixed.
 */
#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "BaseFunction/BaseView/InfoViewDelegate.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "platform/ui/Label.h"
#include "screens/lab/alchemy/BreakViewDelegate.h"
#include "screens/lab/card/CardInfoViewDelegate.h"

#include <memory>

class CommonBaseController;
class GameMonster;
class HpVerticalView;
class MonsterCard;
class MonsterIconView;
class SkillHView;

// The details of a monster card at the bottom of the summon screens (call mode: picture, cost,
// the call button) or of a slot monster in its info popup (slot mode: update, reborn and clear).
class CardInfoView : public BaseView, public InfoViewDelegate, public BreakViewDelegate {
public:
    // Public so make_shared can reach it, but it builds no UI; initWithData is the path that also
    // runs initUI.
    CardInfoView(platform::Rect frame, std::shared_ptr<MonsterCard> card, bool isDetail, bool isDead,
                 const std::shared_ptr<CommonBaseController>& superView);
    static std::shared_ptr<CardInfoView> initWithData(platform::Rect frame, const std::shared_ptr<MonsterCard>& card, bool isDetail, bool isDead,
                                                      const std::shared_ptr<CommonBaseController>& superView);

    void initUI() override;
    void initMixUI(float columnX);
    // Rebuilds only the stats in slot mode; MonsterInfoView calls it after a reborn changes the
    // slot.
    void resetHpInfo();
    void navigateMall() override;
    void onInfoViewClosed() override;
    void CallButtonTouch();
    void DecomposeButtonTouch();
    void updateButtonTouch();
    void rebornButtonTouch();
    void clearButtonTouch();

    std::shared_ptr<CardInfoViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<CardInfoViewDelegate>& delegate) { _delegate = delegate; }
    const std::shared_ptr<MonsterCard>& card() const { return _card; }
    // Each button accessor may return null: call only exists in call mode, update, reborn and
    // clear only exist in slot mode with a slot, and decompose only exists when addDecomposeButton
    // found a place for it.
    const std::shared_ptr<PopButton>& callButton() const { return _btnCall; }
    const std::shared_ptr<PopButton>& decomposeButton() const { return _btnDecompose; }
    const std::shared_ptr<PopButton>& updateButton() const { return _btnUpdate; }
    const std::shared_ptr<PopButton>& rebornButton() const { return _btnReborn; }
    const std::shared_ptr<PopButton>& clearButton() const { return _btnClear; }
    const std::shared_ptr<platform::Label>& titleLab() const { return _titleLab; }
    // The label standing in place of the call button ("btnNoGotText", "dungeonReqLv"); nil when none.
    const std::shared_ptr<platform::Label>& stateLabel() const { return _stateLab; }
    const std::shared_ptr<HpVerticalView>& hpView() const { return _hpView; }
    const std::shared_ptr<SkillHView>& skillView() const { return _skillView; }
    // The index must be 0 or 1 and is not checked; the entries stay null unless the mix UI was
    // built.
    const std::shared_ptr<MonsterIconView>& materialIcon(int index) const { return _materials[index]; }

private:
    std::shared_ptr<CardInfoView> self();
    void initSlotMode();
    void initCallMode();
    void addDecomposeButton();
    std::shared_ptr<platform::Label> strokeLabel(platform::Rect frame, const std::string& key);
    std::shared_ptr<PopButton> popButton(platform::Point origin, const std::string& title, void (CardInfoView::*action)());

    std::shared_ptr<MonsterCard> _card;
    // Looked up from the card's monster id at construction; may be null.
    std::shared_ptr<GameMonster> _monster;
    // True selects slot mode, false selects call mode.
    bool _isDetail = false;
    // Switches the update button to revive in slot mode.
    bool _isDead = false;
    // Weak, so the panel does not keep its screen alive; onInfoViewClosed casts it to
    // CallController.
    std::weak_ptr<CommonBaseController> _superView;
    std::weak_ptr<CardInfoViewDelegate> _delegate;
    std::shared_ptr<PopButton> _btnCall;
    std::shared_ptr<PopButton> _btnDecompose;
    std::shared_ptr<PopButton> _btnUpdate;
    std::shared_ptr<PopButton> _btnReborn;
    std::shared_ptr<PopButton> _btnClear;
    // The "already called" label in the call spot; addDecomposeButton and onInfoViewClosed move
    // it.
    std::shared_ptr<platform::Label> _titleLab;
    std::shared_ptr<platform::Label> _stateLab;
    std::shared_ptr<HpVerticalView> _hpView;
    std::shared_ptr<SkillHView> _skillView;
    std::shared_ptr<MonsterIconView> _materials[2];
};
