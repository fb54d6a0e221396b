#pragma once

#include "BaseFunction/BaseView/InfoViewDelegate.h"
#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "screens/lab/alchemy/BreakViewDelegate.h"
#include "screens/lab/rune/RemoveConfirmPopViewDelegate.h"

#include <memory>
#include <vector>

class RuneItem;
class RuneItemView;
class SlotInfo;

// The runes of one type for a slot monster: the stock as tiles, the selected rune's details, fitting
// and taking off, and breaking into dust; two side tabs switch the rune type.
class RunePanelView : public PopViewBase, public InfoViewDelegate, public BreakViewDelegate, public RemoveConfirmPopViewDelegate {
public:
    RunePanelView(int monsterId, int runeType) : _monsterId(monsterId), _runeType(runeType) {}
    static std::shared_ptr<RunePanelView> initWithData(int monsterId, int runeType);

    void initUI() override;
    void switchRuneType(int runeType);
    void navigateMall() override;
    void onInfoViewClosed() override;
    // The answer to a paid removal: yes pays the fragments and returns the rune to the stock; no
    // offers the free removal that destroys it.
    void onConfirmClick(bool yes) override;
    void btnRuneItemTouch(platform::Control& button);
    void btnRuneItemClick(platform::Control* button);
    void resetSelectRune();
    void btnRuneClick1();
    void btnRuneClick2();
    void btnCloseClick();
    void CallButtonTouch();
    void DecomposeButtonTouch();

    int runeType() const { return _runeType; }
    int currentSelectRuneId() const { return _currentSelectRuneId; }
    const std::vector<std::shared_ptr<RuneItem>>& items() const { return _items; }
    const std::vector<std::shared_ptr<RuneItemView>>& runeButtons() const { return _runeButtons; }
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return _srollView; }
    const std::shared_ptr<platform::View>& bottomInfoView() const { return _bottomInfoView; }
    const std::shared_ptr<platform::Label>& emptyLabel() const { return _labEmpty; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return _lblTitle; }
    const std::shared_ptr<PopButton>& callButton() const { return _btnCall; }
    const std::shared_ptr<PopButton>& decomposeButton() const { return _btnDecompose; }
    const std::shared_ptr<platform::ImageView>& flagView() const { return _flagView; }

private:
    std::shared_ptr<RunePanelView> self();
    void initBottomView(platform::View& container);
    std::shared_ptr<SlotInfo> slot() const;
    // Asks before taking the selected rune off for nothing (it is destroyed).
    void askRemoveRune();
    // Fits the selected rune and lists the type again.
    void fitSelected();
    void applyEnglishLayout();

    int _monsterId = -1;
    int _runeType = 1;
    int _currentSelectRuneId = 0;
    std::vector<std::shared_ptr<RuneItem>> _items;
    std::vector<std::shared_ptr<RuneItemView>> _runeButtons;
    std::vector<std::shared_ptr<platform::View>> _lines;
    std::shared_ptr<platform::Label> _lblTitle;
    std::shared_ptr<platform::Button> _btnRune1;
    std::shared_ptr<platform::Button> _btnRune2;
    std::shared_ptr<platform::ScrollView> _srollView;
    std::shared_ptr<platform::View> _bottomInfoView;
    std::shared_ptr<platform::Button> _btnSelectRune;
    std::shared_ptr<platform::ImageView> _flagView;
    std::shared_ptr<platform::Label> _labName;
    std::shared_ptr<platform::Label> _labLevel;
    std::shared_ptr<PopButton> _btnCall;
    std::shared_ptr<PopButton> _btnDecompose;
    std::shared_ptr<platform::Label> _labEmpty;
};
