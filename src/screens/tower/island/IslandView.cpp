/*
 * Draws one floating island: its picture, an optional adornment, the power icon with its stroked
 * name, a hidden countdown bar and a gain popup. Taps count only on opaque pixels and are passed
 * to the delegate, which then switches the island between title mode, which accepts taps, and
 * countdown mode, which does not. A short rest is timed here with GameTimer and a main-run-loop
 * delay, while longer rests are fed in from outside through updatePowerRemain.
 */
#include "screens/tower/island/IslandView.h"

#include "screens/tower/TowerLayout.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/element/UIElementFactory.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/GameTimer.h"
#include "model/TimerData.h"
#include "model/static/GameEnergy.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "screens/tower/island/IslandViewDelegate.h"
#include "screens/tower/island/TimeSpanProgressBar.h"

namespace {
// Tick interval, in milliseconds, for the short rest's progress updates.
constexpr int kRestTickMs = 40;
using TowerLayout::isPad;

// Picture name for each power type from 1 to 6; nullptr for any other type.
const char* islandImage(int powerType)
{
    switch (powerType) {
    case 1: return "fire_island";
    case 2: return "water_island";
    case 3: return "thunder_island";
    case 4: return "nature_island";
    case 5: return "stone_island";
    case 6: return "crystal_island";
    default: return nullptr;
    }
}
}  // namespace

std::shared_ptr<IslandView> IslandView::initWithPowerType(int powerType, platform::Point loc, platform::Point iconLocation,
                                                          platform::ImagePtr adornImage, platform::Color titleStrokeColor)
{
    auto island = std::make_shared<IslandView>();
    island->createIsland(powerType, loc, iconLocation, std::move(adornImage), titleStrokeColor);
    return island;
}

// Timer key per power type, for example "islandCountDown1" for type 1, so each island has its own
// GameTimer entry.
std::string IslandView::countDownKey(int powerType)
{
    return platform::format("islandCountDown%d", {powerType});
}

void IslandView::createIsland(int powerType, platform::Point loc, platform::Point iconLocation, platform::ImagePtr adornImage,
                              platform::Color titleStrokeColor)
{
    const std::string name = GameEnergy::getEnergyName(powerType);
    const char* picture = islandImage(powerType);
    // An unknown power type leaves an empty view; the other methods check each member before using
    // it.
    if (!picture) return;
    backgroundImage = ImageService::load(picture);
    const platform::Size size = backgroundImage ? backgroundImage->size() : platform::Size{};
    _backgroundView = std::make_shared<platform::ImageView>(platform::Rect{{0, 0}, size});
    _backgroundView->setImage(backgroundImage);
    addSubview(_backgroundView);
    // The tag carries the power type: the controller reads it as the field, and disableForSeconds
    // keys its timer by it.
    setTag(powerType);
    // The island's frame takes the picture's size at the given origin; everything else is laid out
    // relative to the picture view.
    setFrame({loc, size});

    if (adornImage) {
        adornView = std::make_shared<platform::ImageView>(platform::Rect{{0, 0}, adornImage->size()});
        adornView->setImage(adornImage);
        _backgroundView->addSubview(adornView);
    }
    icon = UIElementFactory::createPowerElementView(powerType);
    const platform::Size iconSize = icon ? icon->frame().size : platform::Size{};
    if (icon) {
        icon->setFrame({iconLocation, iconSize});
        _backgroundView->addSubview(icon);
    }

    const float fontSize = isPad() ? 16 : 12;
    const platform::Font font = UiEdition::font(fontSize, fontSize - 1);
    const platform::Size titleSize = TextMeasure::getTextSizeWithStroke(name, font);
    // Centres the title under the icon with one extra point on each side; for example, an icon at
    // x 33 and 40 wide with a 30-wide title gives x 37 and width 32, both centred on 53.
    lblTitle = CreateLable::CreateStrokeLable({iconLocation.x + (iconSize.width - titleSize.width) * 0.5f - 1,
                                               iconLocation.y + iconSize.height + 2, titleSize.width + 2, titleSize.height},
                                              platform::Color::white(), static_cast<int>(fontSize), titleStrokeColor, 2, name, false,
                                              platform::TextAlignment::Center);
    lblTitle->setFont(font);
    _backgroundView->addSubview(lblTitle);

    const platform::Size barSize = isPad() ? platform::Size{96, 16} : platform::Size{55, 7};
    // The bar sits centred below the icon, in the title's place; only one of the two is shown at a
    // time.
    countDownProgressBar = TimeSpanProgressBar::initWithFrame(
        {{iconLocation.x + (iconSize.width - barSize.width) * 0.5f, iconLocation.y + iconSize.height + 6}, barSize});
    countDownProgressBar->setHidden(true);
    _backgroundView->addSubview(countDownProgressBar);

    // Starts invisible and unframed, and showIncreasementBase sizes and places it for each
    // harvest; it is added to the island itself rather than to the picture view, so it does not
    // move with the float.
    lblIncreasement = CreateLable::CreateStrokeLable({}, platform::Color::white(), isPad() ? 28 : 18, titleStrokeColor, 2, "", false,
                                                     platform::TextAlignment::Center);
    lblIncreasement->setAlpha(0);
    addSubview(lblIncreasement);
}

void IslandView::switchCountDown()
{
    // Countdown mode also blocks taps, which is what keeps a resting island from being harvested.
    setUserInteractionEnabled(false);
    if (lblTitle) lblTitle->setHidden(true);
    if (countDownProgressBar) countDownProgressBar->setHidden(false);
}

void IslandView::switchTitle()
{
    setUserInteractionEnabled(true);
    if (lblTitle) lblTitle->setHidden(false);
    if (!countDownProgressBar) return;
    countDownProgressBar->setHidden(true);
    // The bar is reset so that the next countdown starts empty.
    countDownProgressBar->setProgress(0);
}

// Takes seconds and feeds the bar milliseconds; for example, 1800 left of 7200 gives a progress of
// 5,400,000 out of 7,200,000, so the bar is three quarters full.
void IslandView::updatePowerRemain(float left, float total)
{
    if (!countDownProgressBar) return;
    countDownProgressBar->setMaxValue(total * 1000);
    countDownProgressBar->setProgress((total - left) * 1000);
}

// Rests the island for a fixed number of seconds. The GameTimer fills the bar every 40 ms with the
// elapsed milliseconds, and a separate main-run-loop delay of the same length returns the island
// to title mode. Both callbacks hold only a weak reference, so an island that has been removed is
// left alone.
void IslandView::disableForSeconds(int seconds)
{
    switchCountDown();
    if (!countDownProgressBar) return;
    countDownProgressBar->setMaxValue(seconds * 1000.0f);
    std::weak_ptr<IslandView> weak = std::static_pointer_cast<IslandView>(shared_from_this());
    GameTimer::shareInstance()->registerTimer(countDownKey(tag()), seconds * 1000, kRestTickMs,
                                              [weak](const std::shared_ptr<TimerData>&, int64_t elapsed, bool) {
                                                  if (auto island = weak.lock())
                                                      island->countDownProgressBar->setProgress(static_cast<float>(elapsed));
                                              });
    platform::RunLoop::main().after(seconds * 1000LL, [weak] {
        if (auto island = weak.lock()) island->switchTitle();
    });
}

void IslandView::showIncreasementBase(int amount)
{
    if (!lblIncreasement) return;
    const std::string text = platform::format("+%d", {amount});
    lblIncreasement->setText(text);
    lblIncreasement->setAlpha(1);
    // Clears any transform left by the previous popup, so the frame below is set on an
    // untransformed label.
    lblIncreasement->setTransform(platform::AffineTransform::identity());
    const platform::Size size = TextMeasure::getTextSizeWithStroke(text, lblIncreasement->font());
    const platform::Rect iconFrame = icon ? icon->frame() : platform::Rect{};
    // Places the text five points to the right of the icon, vertically centred on it.
    lblIncreasement->setFrame(
        {iconFrame.maxX() + 5, iconFrame.y() + (iconFrame.height() - size.height) * 0.5f, size.width, size.height});
}

void IslandView::showIncreasement(int amount)
{
    showIncreasementBase(amount);
    if (lblIncreasement) AnimationHelper::animateDamage(lblIncreasement, false);
}

// Plain and critical gains differ only in the flag passed to animateDamage.
void IslandView::showCriticalIncreasement(int amount)
{
    showIncreasementBase(amount);
    if (lblIncreasement) AnimationHelper::animateDamage(lblIncreasement, true);
}

void IslandView::animateAdorn()
{
    // Without an adornment, as on every tablet island and on phone islands given none, nothing
    // animates.
    if (adornView) AnimationHelper::animateAdorn(adornView, 0, 1, 1.0f);
}

void IslandView::flow(float amplitude, bool pointDown, double duration)
{
    if (!_backgroundView) return;
    // The picture is first shifted by the amplitude, negative in y when pointDown is set, and flow
    // is given twice that span; for example, amplitude 2 with pointDown starts at y −2 with a span
    // of 4.
    _backgroundView->setTransform(platform::AffineTransform::translation(0, pointDown ? -amplitude : amplitude));
    AnimationHelper::flow(_backgroundView, 2 * amplitude, pointDown, duration);
}

void IslandView::stopAnimation()
{
    // Removes animations from the picture and the adornment only; the island view's own animations
    // are untouched.
    if (adornView) adornView->removeAllAnimations();
    if (_backgroundView) _backgroundView->removeAllAnimations();
}

// A point inside the bounds over a transparent pixel returns nullptr, so the touch can reach an
// island underneath. Coordinates are truncated to whole pixels, and points outside the bounds go
// to the default hit test.
std::shared_ptr<platform::View> IslandView::hitTest(platform::Point point)
{
    // Only the picture's opaque pixels belong to the island.
    if (bounds().contains(point) && backgroundImage &&
        ImageHelper::isTransparentWithPoint(backgroundImage, static_cast<int>(point.x), static_cast<int>(point.y)))
        return nullptr;
    return platform::View::hitTest(point);
}

void IslandView::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    platform::View::touchesEnded(touches, event);
    // Each ended touch sequence reaches the delegate; while the island is in countdown mode,
    // interaction is off, so no taps arrive.
    if (auto listener = delegate()) listener->onClick(this);
}
