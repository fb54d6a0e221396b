#pragma once

#include "BaseFunction/BaseView/TopMostPopView.h"
#include "model/world/tutorial/TutorialOption.h"
#include "platform/foundation/NotificationCenter.h"

#include <memory>

namespace platform {
class ImageView;
}

// The guided tutorial: a transparent overlay above everything that walks through a group of steps.
// Each step points a bobbing arrow at one rectangle and lets touches through only there, once the
// arrow has appeared; the taught control's "NotifyToturialNext" moves on to the next step.
class TutorialView : public TopMostPopView {
public:
    static std::shared_ptr<TutorialView> init();
    // The overlay that is the topmost view over the screens, or nullptr.
    static std::shared_ptr<TutorialView> currentTutorialView();

    void enterTutorial(const TutorialOption::Group& group);
    void gotoStep(int step);
    bool stepNext();
    void showView();
    void removeFromSuperview() override;
    void cancel() { removeFromSuperview(); }
    bool pointInside(platform::Point point) const override;

    void onToturialNext(const platform::Notification& notification);
    void onHideArrow(const platform::Notification& notification);
    void onAppBecomeActive(const platform::Notification& notification);
    void delayShowArrowView();
    void showArrowView();

    std::shared_ptr<TutorialOption> currentTutorial() const;
    int tutorialIndex() const { return _tutorialIndex; }
    bool isEffected() const { return effected; }
    const std::shared_ptr<platform::ImageView>& arrow() const { return arrowView; }

    using TopMostPopView::TopMostPopView;

private:
    TutorialOption::Group tutorialGroup;
    int _tutorialIndex = -1;
    bool effected = false;
    std::shared_ptr<platform::ImageView> arrowView;
};
