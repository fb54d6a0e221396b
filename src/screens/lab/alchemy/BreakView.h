/*
 * Declares the break popup, set up for runes or for a monster card by one of two setup calls that
 * also fix the upper count. updateCost is the one place that keeps the count, dust and price views
 * in step, and the step buttons and the repeat timer go through it. The owner is held weakly and
 * is only reached when the market prompt is accepted.
 */
#pragma once

#include "screens/lab/alchemy/PanelPopView.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/lab/alchemy/BreakViewDelegate.h"

#include <memory>

// The popup that breaks runes of one kind, or the spare stars of one monster card, into dust for
// 10 crystal fragments each; the count repeats while minus or plus is held.
class BreakView : public PanelPopView {
public:
    // Values of _breakType; a fresh popup counts as a card break until a setup call changes it.
    static constexpr int kBreakCard = 0;
    static constexpr int kBreakRune = 1;

    void initParam() override;
    void setupWithRune(int runeId, int maxCount);
    void setupWithCard(int monsterId, int maxCount);
    // Null once the owner is gone.
    std::shared_ptr<BreakViewDelegate> breakDelegate() const { return _breakDelegate.lock(); }
    void setBreakDelegate(const std::shared_ptr<BreakViewDelegate>& delegate) { _breakDelegate = delegate; }
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;
    void removeFromSuperview() override;

    // Sets the count and redraws the count, dust and price views; it does not check the limit,
    // which only the plus and minus handlers enforce.
    void updateCost(int count);
    int getGotDust(int count) const;
    void startButtonTouch(platform::Control& button);
    void endButtonTouch();
    void btnMoreClick();
    void btnLessClick();
    void btnBreakClick();
    void btnCloseClick();

    int count() const { return _count; }
    const std::shared_ptr<UIVAlignmentLabel>& countLabel() const { return _lblCount; }
    const std::shared_ptr<UIVAlignmentLabel>& gotLabel() const { return _lblGot; }
    const std::shared_ptr<UIStrokeLabel>& crystalLabel() const { return _lblCrystal; }
    const std::shared_ptr<UIStrokeLabel>& chipLabel() const { return _lblChip; }
    const std::shared_ptr<platform::Button>& breakButton() const { return _btnBreak; }
    const std::shared_ptr<platform::Button>& lessButton() const { return _btnLess; }
    const std::shared_ptr<platform::Button>& moreButton() const { return _btnMore; }
    const std::shared_ptr<platform::View>& materialControl() const { return _materialControl; }

private:
    void setupInner();
    std::shared_ptr<UIVAlignmentLabel> rowLabel(platform::Rect frame, const std::string& text, platform::TextAlignment alignment) const;
    // Places one price figure with its icon from x on; answers the x after the icon.
    float placePrice(std::shared_ptr<UIStrokeLabel>& label, std::shared_ptr<platform::ImageView>& icon, const char* iconName, int value, float x,
                     float iconLift, bool isShort);
    void step(int direction);

    int _breakType = kBreakCard;
    int _referenceId = 0;
    int _maxCount = 0;
    int _count = 0;
    // Ticks left before a held button starts repeating; it goes negative while repeating.
    int _repeatCount = 0;
    // Weak, so the popup keeps its owner from being freed.
    std::weak_ptr<BreakViewDelegate> _breakDelegate;
    std::shared_ptr<platform::View> _materialControl;
    std::shared_ptr<UIVAlignmentLabel> _lblCount;
    std::shared_ptr<UIVAlignmentLabel> _lblGot;
    // Built by the first updateCost; holds the four price views, each made lazily by placePrice.
    std::shared_ptr<platform::View> _costContainer;
    std::shared_ptr<UIStrokeLabel> _lblCrystal;
    std::shared_ptr<UIStrokeLabel> _lblChip;
    std::shared_ptr<platform::ImageView> _iconCrystal;
    std::shared_ptr<platform::ImageView> _iconChip;
    std::shared_ptr<platform::Button> _btnBreak;
    std::shared_ptr<platform::Button> _btnLess;
    std::shared_ptr<platform::Button> _btnMore;
};
