#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>

class IslandViewDelegate;
class TimeSpanProgressBar;
class UIStrokeLabel;
namespace platform {
class ImageView;
}

// One floating island of the energy island screen: the picture (which is also its touch mask), an
// optional glow, the element icon and name, the harvested amount popping out, and the bar that
// replaces the name while the island rests. Its tag is its power type (1-5 elements, 6 crystal).
class IslandView : public platform::View {
public:
    static std::shared_ptr<IslandView> initWithPowerType(int powerType, platform::Point loc, platform::Point iconLocation,
                                                         platform::ImagePtr adornImage, platform::Color titleStrokeColor);

    void createIsland(int powerType, platform::Point loc, platform::Point iconLocation, platform::ImagePtr adornImage,
                      platform::Color titleStrokeColor);
    void switchCountDown();
    void switchTitle();
    void updatePowerRemain(float left, float total);
    void disableForSeconds(int seconds);
    void showIncreasement(int amount);
    void showCriticalIncreasement(int amount);
    void showIncreasementBase(int amount);
    void animateAdorn();
    void flow(float amplitude, bool pointDown, double duration);
    void stopAnimation();
    std::shared_ptr<platform::View> hitTest(platform::Point point) override;
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;

    std::shared_ptr<IslandViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<IslandViewDelegate>& delegate) { _delegate = delegate; }
    const std::shared_ptr<UIStrokeLabel>& titleLabel() const { return lblTitle; }
    const std::shared_ptr<UIStrokeLabel>& increasementLabel() const { return lblIncreasement; }
    const std::shared_ptr<TimeSpanProgressBar>& progressBar() const { return countDownProgressBar; }
    const std::shared_ptr<platform::ImageView>& pictureView() const { return _backgroundView; }

    using platform::View::View;

private:
    static std::string countDownKey(int powerType);

    platform::ImagePtr backgroundImage;
    std::shared_ptr<platform::ImageView> _backgroundView;
    std::shared_ptr<UIStrokeLabel> lblTitle;
    std::shared_ptr<UIStrokeLabel> lblIncreasement;
    std::shared_ptr<TimeSpanProgressBar> countDownProgressBar;
    std::shared_ptr<platform::ImageView> adornView;
    std::shared_ptr<platform::View> icon;
    std::weak_ptr<IslandViewDelegate> _delegate;
};
