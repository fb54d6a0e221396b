/*
 * Runs the alchemy lab popup: a title, the material strip and a collection view of recipe rows.
 * The view acts as the list's data source and delegate, as the alchemist's delegate, and as every
 * row's navigation delegate. initParam registers it with the alchemist before any UI exists.
 * initUI loads and sorts the recipes, then builds the views. showView later scrolls to a finished
 * or new recipe. Alchemist change reports are routed through rowOf to the matching visible row,
 * and removal clears the new flags.
 */
#include "screens/lab/alchemy/AlchemistPopView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/element/UIElementFactory.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/alchemy/BHRecipe.h"
#include "model/player/BHShareData.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "screens/lab/alchemy/AlchemistItemView.h"
#include "screens/lab/strips/TopMaterialControl.h"
#include "screens/tower/quests/BattleTutorialView.h"

#include <algorithm>

// Registers a factory so the popup can be created by class name.
POPUP_CLASS_REGISTER_WITH(AlchemistPopView, [] { return AlchemistPopView::init(); });

namespace {
const char* kRecipeCellId = "RecipeCell";
constexpr float kAlchemistRowHeight = 96;
}  // namespace

std::shared_ptr<AlchemistPopView> AlchemistPopView::init()
{
    return PopViewBase::create<AlchemistPopView>();
}

std::shared_ptr<AlchemistPopView> AlchemistPopView::self()
{
    return std::static_pointer_cast<AlchemistPopView>(shared_from_this());
}

void AlchemistPopView::initParam()
{
    PopViewBase::initParam();
    _isTouchClose = false;
    _isSetBg = false;
    // From here on, alchemist state and progress changes arrive at this view.
    BHAlchemist::shareInstance()->setDelegate(std::static_pointer_cast<BHAlchemistDelegate>(self()));
}

void AlchemistPopView::initRecipeList()
{
    _recipes = BHAlchemist::shareInstance()->recipes();
    // The comparator ranks owned before unowned and keeps the original order within each group.
    // For example, [L1, O1, L2, O2] becomes [O1, O2, L1, L2].
    std::stable_sort(_recipes.begin(), _recipes.end(), [](const auto& a, const auto& b) { return a->isOwn() && !b->isOwn(); });
}

void AlchemistPopView::initUI()
{
    initRecipeList();
    PopViewBase::initUI();
    const platform::Size size = bounds().size;
    const bool tablet = platform::Device::current().isTablet();
    const float top = tablet ? 96 : 48;
    addSubview(std::make_shared<platform::ImageView>(ImageService::load("alchemist_bg")));
    _titleView = UIElementFactory::createTitleView(GameBase::getLocalString("alchemistLabel"));
    addSubview(_titleView);
    _materialControl = TopMaterialControl::initWithFrame({0, 0, size.width, top});
    addSubview(_materialControl);

    platform::FlowLayout layout;
    layout.minimumInteritemSpacing = 0;
    layout.minimumLineSpacing = 2;
    layout.itemSize = {size.width, kAlchemistRowHeight};
    _recipeListView = std::make_shared<platform::CollectionView>(platform::Rect{0, top, size.width, size.height - top}, layout);
    _recipeListView->setBackgroundColor(platform::Color::clear());
    // The 45-point top inset puts the resting content offset at -45. This matches the threshold in
    // scrollViewDidScroll.
    _recipeListView->setContentInset({45, 0, tablet ? 106.f : 58.f, 0});
    _recipeListView->showsVerticalScrollIndicator = false;
    const float width = size.width;
    // The width is captured by value, so every row is built at the list's full width.
    _recipeListView->registerCell(kRecipeCellId, [width] { return AlchemistItemView::initWithFrame({0, 0, width, kAlchemistRowHeight}); });
    _recipeListView->dataSource = std::static_pointer_cast<platform::CollectionViewDataSource>(self());
    _recipeListView->setDelegate(std::static_pointer_cast<platform::CollectionViewDelegate>(self()));
    addSubview(_recipeListView);
    std::weak_ptr<AlchemistPopView> weakSelf = self();
    addSubview(CreateButton::popCloseButton(46, int(size.width - 48), platform::Owner::of(weakSelf), [this](platform::Control&) { btnCloseClick(); }));
}

void AlchemistPopView::showView()
{
    PopViewBase::showView();
    std::weak_ptr<AlchemistPopView> weakSelf = self();
    // The scroll runs later rather than during showView. The weak capture skips it if the popup is
    // already gone.
    platform::RunLoop::main().after(100, [weakSelf] {
        if (auto self = weakSelf.lock()) self->scrollToVisiblePosition();
    });
    showFirstTip("firstEnterAlchemist", GameBase::getLocalString("mixEnterFirstInfo"));
}

void AlchemistPopView::showFirstTip(const std::string& key, const std::string& message)
{
    auto shareData = BHShareData::shareInstance();
    // The tip is shown only while the flag for this key is not yet set, and setting the flag
    // afterwards keeps it from showing again.
    if (shareData->getData(key)) return;
    // No rectangle: the whole screen is dimmed and no arrow points anywhere.
    BattleTutorialView::showTip({}, message);
    shareData->setData(key, false, false);
}

void AlchemistPopView::scrollToVisiblePosition()
{
    // A finished recipe takes priority over a new one. With neither present, the list stays where
    // it is.
    auto target = std::find_if(_recipes.begin(), _recipes.end(), [](const auto& recipe) { return recipe->isDone(); });
    if (target == _recipes.end()) target = std::find_if(_recipes.begin(), _recipes.end(), [](const auto& recipe) { return recipe->isNew(); });
    if (target == _recipes.end()) return;
    const float index = float(target - _recipes.begin());
    const platform::Size size = _recipeListView->bounds().size;
    // Each row counts as 96 points, and the row is set 80 above the top edge. Index 5 targets y =
    // 400.
    _recipeListView->scrollRectToVisible({0, kAlchemistRowHeight * index - 80, size.width, size.height}, true);
}

void AlchemistPopView::btnCloseClick()
{
    SoundEngine::shareInstance()->playSound(4);
    closeWithAnimal();
}

void AlchemistPopView::removeFromSuperview()
{
    // The new flags are cleared on every removal, including the navigation closes.
    BHAlchemist::shareInstance()->clearNewFlag();
    PopViewBase::removeFromSuperview();
}

int AlchemistPopView::numberOfItems(platform::CollectionView&, int)
{
    return int(_recipes.size());
}

std::shared_ptr<platform::CollectionViewCell> AlchemistPopView::cellForItem(platform::CollectionView& collectionView, platform::IndexPath indexPath)
{
    // The cast is unchecked. This identifier is registered only with the factory that builds
    // AlchemistItemView rows.
    auto cell = std::static_pointer_cast<AlchemistItemView>(collectionView.dequeueReusableCell(kRecipeCellId, indexPath));
    cell->setupWithRecipe(_recipes[size_t(indexPath.item)]);
    cell->setDelegate(std::static_pointer_cast<AlchemistItemDelegate>(self()));
    return cell;
}

std::optional<platform::Size> AlchemistPopView::sizeForItem(platform::CollectionView& collectionView, platform::IndexPath)
{
    return platform::Size{collectionView.bounds().size.width, kAlchemistRowHeight};
}

void AlchemistPopView::scrollViewDidScroll(platform::ScrollView& scrollView)
{
    const float y = scrollView.contentOffset().y;
    platform::Rect frame = _titleView->frame();
    frame.origin.x = (platform::Screen::size().width - 126) / 2;
    // At or above the resting offset the title sits at y 45. Otherwise it tracks the scroll: y =
    // -20 places it at 20, and y = 30 places it at -30. At exactly 0 it keeps its last position.
    if (y <= -45)
        frame.origin.y = 45;
    else if (y != 0)
        frame.origin.y = -y;
    else
        return;
    _titleView->setFrame(frame);
}

// Only rows currently among the list's subviews and not hidden count. An off-screen recipe gets
// nullptr, so its update is dropped, and cellForItem refreshes it when it scrolls back in.
std::shared_ptr<AlchemistItemView> AlchemistPopView::rowOf(const std::shared_ptr<BHRecipe>& recipe) const
{
    for (auto& view : _recipeListView->subviews())
        if (auto row = std::dynamic_pointer_cast<AlchemistItemView>(view))
            if (row->recipe() == recipe && !row->isHidden()) return row;
    return nullptr;
}

void AlchemistPopView::onRecipeStateChanged(const std::shared_ptr<BHRecipe>& recipe)
{
    if (auto row = rowOf(recipe)) row->updateRecipeState();
}

void AlchemistPopView::onMixProgressChanged(const std::shared_ptr<BHRecipe>& recipe, double left)
{
    if (auto row = rowOf(recipe)) row->updateMixProgress(left);
}

void AlchemistPopView::showMessage(const std::string& text)
{
    PopMsgView::initWithSure(text)->showView();
}

void AlchemistPopView::navigateField()
{
    // This strong reference keeps the popup alive through closeWithoutAnimal until the next screen
    // is shown.
    auto keep = shared_from_this();
    closeWithoutAnimal();
    ViewManager::shareInstance()->showView(3, false);
}

void AlchemistPopView::navigateMall()
{
    auto keep = shared_from_this();
    closeWithoutAnimal();
    ViewManager::shareInstance()->showView(5, false);
}
