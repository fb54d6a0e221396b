/*
 * Builds the bottom tab bar: a background picture, then five tab buttons tagged from kTabTagBase,
 * each with its picture above its title and a hidden badge. Tabs are found again by tag through
 * buttonAt rather than kept in fields. A touch goes through setSelectIndex, which lets the
 * delegate veto, moves the selection and, when asked, calls switchButtonTouch to open the tab's
 * screen over the lab. _selectButton is a raw pointer to a button the bar's subviews hold.
 */
#include "screens/tower/bars/BottomBarView.h"

#include "screens/tower/TowerLayout.h"
#include "BaseFunction/SoundId.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "screens/tower/bars/BottomBarViewDelegate.h"

#include <algorithm>

namespace {
// Titles are grey at two-thirds brightness normally and near-white when highlighted or selected.
const platform::Color kTitleColor = platform::Color::gray(2.0f / 3.0f);
const platform::Color kTitleSelectedColor = platform::Color::rgb(237, 235, 230);

using TowerLayout::isPad;

using TowerLayout::imageSize;

// English builds use the edition's font one point larger than the system font used otherwise;
// tablets get the larger sizes.
platform::Font titleFont()
{
    if (UiEdition::isEnVersion()) return platform::Font(UiEdition::kEnglishFont, isPad() ? 17 : 10);
    return platform::Font::systemFont(isPad() ? 16 : 9);
}

void postTutorial(const char* name, const std::shared_ptr<platform::View>& bar)
{
    platform::NotificationCenter::defaultCenter().post(name, bar);
}
}  // namespace

// Placed flush with the screen's bottom edge at barHeight.
std::shared_ptr<BottomBarView> BottomBarView::init()
{
    const auto screen = platform::Screen::bounds();
    const float height = barHeight();
    auto bar = std::make_shared<BottomBarView>(platform::Rect{0, screen.height() - height, screen.width(), height});
    bar->initUI();
    bar->SetUIModeImage();
    return bar;
}

// Returns nullptr when ViewManager's bottom bar is not a BottomBarView.
std::shared_ptr<BottomBarView> BottomBarView::shared()
{
    return std::dynamic_pointer_cast<BottomBarView>(ViewManager::shareInstance()->bottomBarView());
}

float BottomBarView::barHeight()
{
    return isPad() ? 106 : 58;
}

// Names count from 1, so zero-based tab 0 gets bottom_btn_1.
std::vector<std::string> BottomBarView::getImageArray() const
{
    std::vector<std::string> names;
    for (int tab = 1; tab <= kTabCount; ++tab) names.push_back(platform::format("bottom_btn_%d", {tab}));
    return names;
}

std::vector<std::string> BottomBarView::getSelectedImageArray() const
{
    std::vector<std::string> names;
    for (int tab = 1; tab <= kTabCount; ++tab) names.push_back(platform::format("bottom_btn_sel_%d", {tab}));
    return names;
}

void BottomBarView::initUI()
{
    setBackgroundColor(platform::Color::clear());
    const float height = frame().height();
    // The background keeps its picture size and is pinned to the bar's bottom, so a picture taller
    // than the bar rises above its top.
    auto background = ImageService::load("bottom_bg");
    const platform::Size backgroundSize = imageSize(background);
    _bgView = std::make_shared<platform::ImageView>(
        platform::Rect{0, height - backgroundSize.height, backgroundSize.width, backgroundSize.height});
    _bgView->setImage(background);
    addSubview(_bgView);

    const float gap = isPad() ? 27.0f : 5.0f;
    float x = isPad() ? 87 : 20;
    // The tab picture sets the width, but the five tabs always fit between equal side margins.
    const float fitting = (frame().width() - 2 * x - (kTabCount - 1) * gap) / kTabCount;
    btnWidth = static_cast<int>(std::min(imageSize(ImageService::load("bottom_btn_1")).width, fitting));
    const float step = btnWidth + gap;
    const auto images = getImageArray();
    const auto selectedImages = getSelectedImageArray();
    // Each tab steps right by the tab width plus the gap; tags are kTabTagBase plus the zero-based
    // index that setSelectIndex and buttonAt use.
    for (int tab = 0; tab < kTabCount; ++tab, x += step) {
        const std::string title = GameBase::getLocalString(platform::format("bottomTitle%d", {tab + 1}));
        addSubview(createBottomButton({x, 10, static_cast<float>(btnWidth), height}, kTabTagBase + tab, title, images[tab],
                                      selectedImages[tab]));
    }
    // This form still passes isClick true, so the delegate may veto even this first selection;
    // isAnimal false leaves the screen as it is.
    setSelectIndex(TabIsland, false);
    resetBottomBtn();
    // weak_from_this is empty until the bar is held by a shared_ptr, so initUI must run after
    // that, as init does.
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(weak_from_this()), "UMOnlineConfigDidFinished",
        [this](const platform::Notification& note) { onlineConfigCallBack(note); });
}

void BottomBarView::setTabImages(platform::Button& button, const std::string& img, const std::string& selImg)
{
    button.setImage(ImageService::load(img), platform::ControlState::Normal);
    button.setImage(ImageService::load(selImg), platform::ControlState::Selected);
}

std::shared_ptr<platform::Button> BottomBarView::createBottomButton(platform::Rect frame, int tag, const std::string& title,
                                                                    const std::string& img, const std::string& selImg)
{
    auto button = std::make_shared<platform::Button>(frame);
    button->setTag(tag);
    button->setTitle(title, platform::ControlState::Normal);
    button->setTitleColor(kTitleColor, platform::ControlState::Normal);
    button->setTitleColor(kTitleSelectedColor, platform::ControlState::Highlighted);
    button->setTitleColor(kTitleSelectedColor, platform::ControlState::Selected);
    setTabImages(*button, img, selImg);
    button->setBackgroundColor(platform::Color::clear());
    button->setSelected(false);
    const platform::Font font = titleFont();
    button->titleLabel()->setFont(font);
    // The picture above the title. The title label is as wide as the room beside the picture leaves
    // it: none where the picture fills the tab, which then stays centred on it.
    const platform::Size picture = imageSize(button->imageForState(platform::ControlState::Normal));
    // Example: a 60-wide tab with a 52-wide picture leaves the title at most 8 points.
    const float titleWidth = std::min(TextMeasure::getTextSize(title, font).width, std::max(0.f, frame.width() - picture.width));
    // The image's bottom inset is measured from this height: a 30-tall picture on a phone gets
    // 34.5 − 30 = 4.5.
    const float k = isPad() ? 52.5f : 34.5f;
    button->setInsets(button->contentEdgeInsets, platform::EdgeInsets{0, -picture.width, k - picture.height, 0},
                      platform::EdgeInsets{-20, 0, 0, -titleWidth});

    // The badge sits at x 40, 11 points above the button, hidden until showNewAtIndex shows it.
    auto badgeImage = ImageService::load("new");
    auto badge = std::make_shared<platform::ImageView>(platform::Rect{{40, -11}, imageSize(badgeImage)});
    badge->setImage(badgeImage);
    badge->setTag(kBadgeTag);
    badge->setHidden(true);
    button->addSubview(badge);

    button->addTarget(platform::ControlEvent::TouchUpInside,
                      [this](platform::Control& sender) { buttonTouch(static_cast<platform::Button&>(sender)); },
                      platform::Owner::of(weak_from_this()));
    return button;
}

// Searches only direct subviews; an index with no tab, such as −1 or 5, gives nullptr.
std::shared_ptr<platform::Button> BottomBarView::buttonAt(int index) const
{
    for (auto& subview : subviews())
        if (subview->tag() == kTabTagBase + index) return std::dynamic_pointer_cast<platform::Button>(subview);
    return nullptr;
}

void BottomBarView::buttonTouch(platform::Button& button)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    // Touching the tab already selected only plays the click.
    if (&button == _selectButton) return;
    setSelectIndex(button.tag() - kTabTagBase, true, true);
}

void BottomBarView::setSelectIndex(int index, bool isAnimal, bool isClick)
{
    auto button = buttonAt(index);
    if (!button) return;
    if (isClick) {
        // A delegate answering false leaves selection and screen unchanged; with no delegate the
        // change goes ahead.
        if (auto listener = delegate(); listener && !listener->onBottomButtonClick(button->tag() - kTabTagBase)) return;
    }
    if (index == TabDungeon && !checkEnterDungon()) return;
    if (_selectButton) _selectButton->setSelected(false);
    // The raw pointer stays valid because the button remains a subview of the bar.
    _selectButton = button.get();
    _selectButton->setSelected(true);
    if (isAnimal) switchButtonTouch(nullptr, index);
}

// The lab opens first for every index; the lab tab and any unknown index open nothing more, and
// the tower tab opens the endless tower while isEndless is set.
void BottomBarView::switchButtonTouch(TopSwitch*, long index)
{
    const bool isNewer = GameData::shareInstance()->isNewer != 0;
    auto self = shared_from_this();
    // For a new player, the tutorial arrow is hidden before the switch and the tutorial advanced
    // after it.
    if (isNewer) postTutorial("NotifyHideToturialArrow", self);
    auto manager = ViewManager::shareInstance();
    manager->showView(ViewTypeLab, false);
    switch (index) {
    case TabIsland: manager->showView(ViewTypeCollect, false); break;
    case TabTower:
        manager->showView(GameData::extendInstance()->isEndless ? ViewTypeEndlessTower : ViewTypeTower, false);
        break;
    case TabDungeon: manager->showView(ViewTypeDungeonList, false); break;
    case TabMall: manager->showView(ViewTypeMall, false); break;
    default: break;
    }
    if (isNewer) postTutorial("NotifyToturialNext", self);
}

// Only the dungeon tab is put back to its own pictures and title, so an online config update
// undoes any change to it.
void BottomBarView::resetBottomBtn()
{
    auto button = buttonAt(TabDungeon);
    if (!button) return;
    setTabImages(*button, "bottom_btn_4", "bottom_btn_sel_4");
    button->setTitle(GameBase::getLocalString("bottomTitle4"), platform::ControlState::Normal);
}

void BottomBarView::onlineConfigCallBack(const platform::Notification&)
{
    resetBottomBtn();
}

// Retitles the tower tab.
void BottomBarView::setPayTitle(const std::string& title)
{
    if (auto button = buttonAt(TabTower)) button->setTitle(title, platform::ControlState::Normal);
}

void BottomBarView::setButtonEnable(bool enabled)
{
    for (int tab = 0; tab < kTabCount; ++tab)
        if (auto button = buttonAt(tab)) button->setEnabled(enabled);
}

void BottomBarView::showNewAtIndex(int index, bool isShow)
{
    auto button = buttonAt(index);
    if (!button) return;
    // A tab with no badge subview is left as it is.
    if (auto* badge = button->viewWithTag(kBadgeTag)) badge->setHidden(!isShow);
}

int BottomBarView::getSelectIndex() const
{
    // Maps the stored button back to its zero-based tab through its tag.
    return _selectButton ? _selectButton->tag() - kTabTagBase : -1;
}
