/*
 * Lays out download progress inside a 65-point container centred vertically in the view. The
 * container holds the caption with three dots after it, a stretched bar background, the bar over
 * it with a light at its end, and a tip line only when a non-empty tip is given. Once built, it
 * starts the inherited waiting animation and resumes it each time the app becomes active.
 * resetView then only resizes the bar and moves the light.
 */
#include "screens/tower/dungeon/DungeonProcessView.h"

#include "screens/tower/TowerLayout.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr float kBarTop = 29;

std::shared_ptr<platform::ImageView> imageAt(const platform::ImagePtr& image, platform::Rect frame)
{
    auto view = std::make_shared<platform::ImageView>(frame);
    view->setImage(image);
    return view;
}

using TowerLayout::imageSize;
using TowerLayout::whole;
}  // namespace

std::shared_ptr<DungeonProcessView> DungeonProcessView::initWithFrame(platform::Rect frame, const std::string& tip)
{
    auto view = std::make_shared<DungeonProcessView>(frame);
    view->setupView(tip);
    return view;
}

void DungeonProcessView::setupView(const std::optional<std::string>& tip)
{
    // The key is made from this object's address, so each instance gets its own.
    _timerKey = platform::format("WaitingTimer%lu", {static_cast<int64_t>(reinterpret_cast<uintptr_t>(this))});
    const float width = platform::Screen::bounds().width() - 20;
    // The container is the screen width less 20, inset 10 points. In a 100-point frame it starts
    // at y = (100 - 65) / 2 = 17.5.
    auto container = std::make_shared<platform::View>(platform::Rect{10, (bounds().height() - 65) / 2, width, 65});
    container->setBackgroundColor(platform::Color::clear());

    auto captionImage = ImageService::load("loading_text");
    auto caption = imageAt(captionImage, {{0, 2}, imageSize(captionImage)});
    container->addSubview(caption);
    auto dotImage = ImageService::load("loading_dot");
    // Each dot follows the previous picture with a 2-point gap.
    float x = caption->frame().maxX() + 2;
    for (auto* dot : {&_dot1, &_dot2, &_dot3}) {
        *dot = imageAt(dotImage, {{x, 12}, imageSize(dotImage)});
        container->addSubview(*dot);
        x = (*dot)->frame().maxX() + 2;
    }

    auto background = ImageService::load("dungeon_process_bg");
    const float backgroundHeight = imageSize(background).height;
    processBgView = imageAt(background ? background->stretchable(8, 0) : nullptr, {0, kBarTop, width, backgroundHeight});
    container->addSubview(processBgView);
    auto barImage = ImageService::load("dungeon_process");
    processView = imageAt(barImage ? barImage->stretchable(5, 0) : nullptr, {0, kBarTop, 50, imageSize(barImage).height});
    container->addSubview(processView);
    auto lightImage = ImageService::load("dungeon_process_light");
    const platform::Size light = imageSize(lightImage);
    // The light is centred on the bar's right end and on the background's middle, one point lower.
    lightView = imageAt(lightImage, {whole(processView->frame().maxX() - light.width / 2),
                                     whole(kBarTop + backgroundHeight / 2 - light.height / 2 + 1), light.width, light.height});
    container->addSubview(lightView);
    // Without a tip no label exists, and resetTipStr then does nothing.
    if (tip && !tip->empty()) {
        lblTip = CreateLable::CreateSimpleLable({0, kBarTop + backgroundHeight, width, 22}, platform::Color::rgb(255, 62, 30), 12, *tip,
                                                false, platform::TextAlignment::Center);
        container->addSubview(lblTip);
    }
    addSubview(container);
    startAnimation();
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(shared_from_this()),
                                                              platform::Application::kDidBecomeActive,
                                                              [this](const platform::Notification&) { onResumeAnimation(); });
}

void DungeonProcessView::resetView(float percent)
{
    auto frame = processView->frame();
    // The bar takes percent of the background's width but never less than kMinimumBar. On a
    // 300-point background, 40 gives 120 points and 0 gives 15.
    frame.size.width = std::max(kMinimumBar, percent * processBgView->frame().width() / 100.0f);
    processView->setFrame(frame);
    auto light = lightView->frame();
    // The light follows the bar's new end.
    light.origin.x = frame.maxX() - light.width() / 2;
    lightView->setFrame(light);
}

void DungeonProcessView::resetTipStr(const std::string& tip)
{
    if (lblTip) lblTip->setText(tip);
}
