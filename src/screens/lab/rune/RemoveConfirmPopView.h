#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "platform/ui/ImageView.h"
#include "screens/lab/rune/RemoveConfirmPopViewDelegate.h"

#include <memory>

// A paid rune removal asked like a quest giver's speech: a monster slides in from the right beside a
// swinging speech bubble with the price, a yes and a no button.
class RemoveConfirmPopView : public PopViewBase {
public:
    static std::shared_ptr<RemoveConfirmPopView> initWithChip(int chips);

    void initParam() override;
    void initUI() override;
    void showView() override;
    bool nextSentence();
    void animateNPC();
    void animateOutNPC(bool close);
    void btnYesClick();
    void btnNoClick();

    std::shared_ptr<RemoveConfirmPopViewDelegate> confirmDelegate() const { return _confirmDelegate.lock(); }
    void setConfirmDelegate(const std::shared_ptr<RemoveConfirmPopViewDelegate>& delegate) { _confirmDelegate = delegate; }
    const std::shared_ptr<platform::View>& container() const { return _container; }
    const std::shared_ptr<UIVAlignmentLabel>& sentence() const { return _lblSentence; }

private:
    void answer(bool yes);

    int _chips = 0;
    std::shared_ptr<platform::ImageView> _questNpc;
    std::shared_ptr<platform::View> _container;
    std::shared_ptr<platform::ImageView> _questBackgroundView;
    std::shared_ptr<UIVAlignmentLabel> _lblSentence;
    std::weak_ptr<RemoveConfirmPopViewDelegate> _confirmDelegate;
};
