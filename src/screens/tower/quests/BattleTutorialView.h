#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Geometry.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
class ShapeView;
}  // namespace platform

// A one-shot tip: the screen darkens except one rectangle, an arrow bobs at that rectangle and the
// text stands in a panel in the middle. Any tap closes it; the tapped control is not pressed.
class BattleTutorialView : public PopViewBase {
public:
    void initParam() override;
    // The rectangle is in screen points; an empty one darkens the whole screen and shows no arrow.
    void setupWithRectAndText(platform::Rect rect, const std::string& tipText);
    void removeFromSuperview() override;
    void onAppBecomeActive(const platform::Notification& notification);

    // Makes, sets up and shows a tip.
    static std::shared_ptr<BattleTutorialView> showTip(platform::Rect rect, const std::string& tipText);

    const std::shared_ptr<platform::ShapeView>& dimming() const { return _dimming; }
    const std::shared_ptr<platform::ImageView>& arrow() const { return arrowView; }
    const std::shared_ptr<platform::Label>& textLabel() const { return _textLabel; }
    bool isPointDown() const { return pointDown; }

private:
    void startArrow();

    std::shared_ptr<platform::ShapeView> _dimming;
    std::shared_ptr<platform::Label> _textLabel;
    std::shared_ptr<platform::ImageView> arrowView;
    bool pointDown = false;
};
