/*
 * Builds the mix screen: a full-size container holding the blurred lab background pinned to the
 * bottom and a close button, and over it a scroll list with one fixed-height RecipeView row per
 * recipe in the static game data. Closing writes a monster id into the shared game data, then pops
 * the screen without animation. The close button passes -1, and initUI clears the same field to -1
 * on entry.
 */
#include "screens/lab/mix/MixController.h"

#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/SoundEngine.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "screens/lab/HttpImageCache.h"
#include "screens/lab/mix/RecipeView.h"

SCREEN_CLASS_REGISTER(ViewTypeMix, MixController);

namespace {
constexpr float kMixRowHeight = 96;
}  // namespace

void MixController::initUI()
{
    CommonBaseController::initUI();
    // Reset on entry, so the field reads -1 unless closeWithCall stores another id.
    GameData::shareInstance()->callMonsterId = -1;
    const platform::Size size = view()->bounds().size;
    mixView = platform::View::make(platform::Rect{0, 0, size.width, size.height});
    view()->addSubview(mixView);
    // Anchored 568 points tall to the bottom edge; on a shorter view its top is cut off, and on a
    // taller one the strip above it stays uncovered.
    auto background = std::make_shared<platform::ImageView>(platform::Rect{0, size.height - 568, size.width, 568});
    background->setImage(HttpImageCache::getHttpImage("lab_bg_blur"));
    mixView->addSubview(background);
    _list = std::make_shared<platform::ScrollView>(platform::Rect{0, 90, size.width, size.height - 45});
    _list->showsHorizontalScrollIndicator = false;
    _list->showsVerticalScrollIndicator = false;
    const auto& recipes = GameInfo::shareInstance()->recipes;
    for (size_t i = 0; i < recipes.size(); ++i) {
        auto row = std::make_shared<RecipeView>(platform::Rect{5, kMixRowHeight * float(i), size.width, kMixRowHeight});
        row->setupWithRecipe(*recipes[i]);
        _list->addSubview(row);
    }
    // Content height is rows times 96, so 10 recipes give 960 points; the list is added to view()
    // after mixView, so it is drawn above the container.
    _list->setContentSize({size.width, kMixRowHeight * float(recipes.size())});
    view()->addSubview(_list);
    std::weak_ptr<MixController> weakSelf = std::static_pointer_cast<MixController>(shared_from_this());
    mixView->addSubview(CreateButton::popCloseButton(45, 270, platform::Owner::of(weakSelf), [this](platform::Control&) { buttonCloseClick(); }));
}

void MixController::closeWithCall(int monsterId)
{
    GameData::shareInstance()->callMonsterId = monsterId;
    // Without a navigation controller nothing is popped, but the id is still stored.
    if (auto navigation = navigationController()) navigation->popViewController(false);
}

void MixController::buttonCloseClick()
{
    SoundEngine::shareInstance()->playSound(4);
    closeWithCall(-1);
}
