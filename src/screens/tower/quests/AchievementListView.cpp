/*
 * A popup that lists the achievements held by BHAchievementManager in a collection view of
 * reusable AchievementItem rows. initUI builds a centred 307×363 panel with a title, a close
 * button and the list, and registers the view as the list's data source and delegate. showView
 * schedules a delayed scroll to the first row whose hasReward() is false. The popup closes from
 * the close button or from a touch outside the panel.
 */
#include "screens/tower/quests/AchievementListView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/world/quest/BHAchievement.h"
#include "model/world/quest/BHAchievementManager.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/tower/quests/AchievementItem.h"

POPUP_CLASS_REGISTER(AchievementListView);

namespace {
constexpr int kCloseSound = 4;
constexpr float kAchievementRowHeight = 83;
const char* const kRowId = "achievementIdentifier";

// The manager's list is read on every call, so the row count and the cells always follow its
// current contents.
const std::vector<std::shared_ptr<BHAchievement>>& achievements() { return BHAchievementManager::shareInstance()->achievements; }
}  // namespace

void AchievementListView::initUI()
{
    PopViewBase::initUI();
    _isTouchClose = false;
    firstGoalAchievementOffset = -1;
    const float width = bounds().width();
    const float height = bounds().height();
    // The panel is centred in the popup's bounds. For example, bounds of 480×320 give an origin of
    // (86.5, -21.5).
    root = std::make_shared<platform::View>(platform::Rect{(width - 307) / 2, (height - 363) / 2, 307, 363});
    auto backgroundImage = ImageService::load("ach_list_bg");
    auto background = std::make_shared<platform::ImageView>(root->bounds());
    background->setImage(backgroundImage ? backgroundImage->stretchable(30, 50) : nullptr);
    root->addSubview(background);

    auto plateImage = ImageService::load("update_top_title");
    const platform::Size plateSize = plateImage ? plateImage->size() : platform::Size{};
    auto plate = std::make_shared<platform::ImageView>(platform::Rect{(307 - plateSize.width) / 2, 9, plateSize.width, plateSize.height});
    plate->setImage(plateImage);
    root->addSubview(plate);
    const std::string titleText = GameBase::getLocalString("achievementLabel");
    // The font size is fitted so the title fits in 74 points, starting from 14. x = 117 roughly
    // centres that 74-point label in the 307-point panel.
    const float size = TextMeasure::getSimpleFontFixSize(titleText, 74, 14);
    auto title = std::make_shared<platform::Label>(platform::Rect{117, 9, 74, 22});
    title->setText(titleText);
    title->setTextColor(platform::Color::white());
    title->setTextAlignment(platform::TextAlignment::Center);
    title->setBackgroundColor(platform::Color::clear());
    title->setFont(UiEdition::font(size, size - 1));
    root->addSubview(title);

    btnClose = CreateButton::bgButton({307 - 35, 3, 26, 27}, platform::Owner::of(weak_from_this()),
                                      [this](platform::Control& sender) { btnCloseClick(&sender); }, "pop_btn_close", "", "");
    root->addSubview(btnClose);

    platform::FlowLayout layout;
    // The item width is 294 - 14 = 280, and the registered cell factory builds rows with the same
    // size.
    layout.itemSize = {294 - 14, kAchievementRowHeight};
    scrollView = std::make_shared<platform::CollectionView>(platform::Rect{5, 38, 294, 318}, layout);
    scrollView->setContentInset({5, 0, 5, 0});
    scrollView->setBackgroundColor(platform::Color::clear());
    scrollView->showsVerticalScrollIndicator = false;
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->registerCell(kRowId, [] { return AchievementItem::initWithFrame({0, 0, 294 - 14, kAchievementRowHeight}); });
    // shared_from_this requires the view to be owned by a shared_ptr before initUI runs.
    auto self = std::static_pointer_cast<AchievementListView>(shared_from_this());
    scrollView->dataSource = self;
    scrollView->setDelegate(self);
    root->addSubview(scrollView);
    addSubview(root);
}

void AchievementListView::showView()
{
    PopViewBase::showView();
    std::weak_ptr<AchievementListView> weak = std::static_pointer_cast<AchievementListView>(shared_from_this());
    // The weak capture lets the popup be released before the timer fires; in that case the scroll
    // is skipped.
    platform::RunLoop::main().after(kScrollDelayMs, [weak] {
        if (auto self = weak.lock()) self->scrollToFirstGoalAchievement();
    });
}

void AchievementListView::scrollToFirstGoalAchievement()
{
    const auto& all = achievements();
    for (size_t index = 0; index < all.size(); ++index) {
        if (!all[index]->hasReward()) {
            // For example, a first match at index 3 gives 3 × 88 = 264.
            firstGoalAchievementOffset = static_cast<float>(index) * kRowPitch;
            break;
        }
    }
    // A match at index 0 gives an offset of 0, and no match leaves -1. In both cases the list
    // stays at the top.
    if (firstGoalAchievementOffset > 0)
        scrollView->scrollRectToVisible({0, firstGoalAchievementOffset, scrollView->frame().width(), scrollView->frame().height()}, true);
}

void AchievementListView::btnCloseClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(kCloseSound);
    // The button is disabled so that a second tap cannot start another close.
    btnClose->setEnabled(false);
    closeWithAnimal();
}

void AchievementListView::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    PopViewBase::touchesEnded(touches, event);
    // The base handler runs first. A single touch outside the panel is enough to close the popup.
    for (auto& touch : touches) {
        if (!root->frame().contains(touch->locationInView(this))) {
            closeWithAnimal();
            return;
        }
    }
}

int AchievementListView::numberOfItems(platform::CollectionView&, int)
{
    return static_cast<int>(achievements().size());
}

std::shared_ptr<platform::CollectionViewCell> AchievementListView::cellForItem(platform::CollectionView& view, platform::IndexPath indexPath)
{
    auto row = std::dynamic_pointer_cast<AchievementItem>(view.dequeueReusableCell(kRowId, indexPath));
    if (!row) return nullptr;
    const auto& all = achievements();
    // An out-of-range index returns the reused cell with whatever it was bound to before.
    if (indexPath.item >= 0 && indexPath.item < static_cast<int>(all.size())) row->setupWidthAchievement(all[indexPath.item]);
    return row;
}
