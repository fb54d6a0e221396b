/*
 * Builds the bar that spans the top of the screen, sized to the full screen width and barHeight
 * tall. It stacks a background image, the level panel and five energy counters in that order. Each
 * counter is tagged with 10000 plus its index, which is how energyView finds it later. The same
 * tag lets a counter follow its own value.
 */
#include "screens/tower/bars/GameTopView.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "screens/tower/bars/TopEnergyView.h"
#include "screens/tower/bars/TopLevelView.h"

namespace {
constexpr int kEnergyCount = 5;
}  // namespace

std::shared_ptr<GameTopView> GameTopView::init()
{
    auto view = std::make_shared<GameTopView>(platform::Rect{0, 0, platform::Screen::bounds().width(), barHeight()});
    view->initUI();
    return view;
}

std::shared_ptr<GameTopView> GameTopView::shared()
{
    return std::dynamic_pointer_cast<GameTopView>(ViewManager::shareInstance()->gameTopView());
}

float GameTopView::barHeight()
{
    return platform::Device::current().isTablet() ? 96 : 48;
}

void GameTopView::initUI()
{
    setBackgroundColor(platform::Color::clear());
    auto background = ImageService::load("top_bg");
    auto backgroundView = std::make_shared<platform::ImageView>(
        platform::Rect{{0, 0}, background ? background->size() : platform::Size{}});
    backgroundView->setImage(background);
    addSubview(backgroundView);
    _levelView = TopLevelView::initWithFrame({10, 3, 98, 31});
    addSubview(_levelView);
    for (int index = 1; index <= kEnergyCount; ++index) {
        // Counter n starts at x = 118 + 36·(n−1), giving 118, 154, 190, 226 and 262. Each counter
        // is 28 wide, so neighbours sit 8 points apart.
        auto counter = TopEnergyView::initWithIndex({118.0f + 36 * (index - 1), 3, 28, 29}, index, true);
        // Without this tag, energyView cannot find the counter, and TopEnergyView::onUpdateValue
        // ignores every change for it.
        counter->setTag(TopEnergyView::kTagBase + index);
        addSubview(counter);
    }
}

std::shared_ptr<TopEnergyView> GameTopView::energyView(int index) const
{
    // Searches direct subviews only. An index outside 1-5 matches no counter and falls through to
    // nullptr.
    for (auto& subview : subviews())
        if (subview->tag() == TopEnergyView::kTagBase + index) return std::dynamic_pointer_cast<TopEnergyView>(subview);
    return nullptr;
}
