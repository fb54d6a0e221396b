/*
 * Runs the lab screen. initUI builds a paged scroll of monster slot panels plus the make and call
 * buttons, saves a blurred copy of the bare lab once, and listens for slot unlocks. Panels are
 * created one per page and load their monster views as the user scrolls near them. The call button
 * sets isCallMonster and opens the call screen. When the lab appears again with a chosen monster,
 * callMonster picks a free slot, charges energy unless it is a first recipe summon, and passes the
 * summon to that slot's panel.
 */
#include "screens/lab/LabController.h"

#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/element/UIElementFactory.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/alchemy/BHAlchemist.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameInfo.h"
#include "platform/ui/Font.h"
#include "screens/lab/HttpImageCache.h"
#include "screens/lab/alchemy/AlchemistPopView.h"
#include "screens/lab/slot/MonsterFullView.h"
#include "screens/tower/bars/BottomBarView.h"

#include <utility>

// Both view types open this same controller.
SCREEN_CLASS_REGISTER(ViewTypeLab, LabController);
SCREEN_CLASS_REGISTER(ViewTypeLabAfterCall, LabController);

namespace {
const char* kLabBlurName = "lab_bg_blur";
}  // namespace

std::shared_ptr<LabController> LabController::self()
{
    // shared_from_this requires the controller to be owned by a shared_ptr already.
    return std::static_pointer_cast<LabController>(shared_from_this());
}

void LabController::initUI()
{
    CommonBaseController::initUI();
    // The list is cleared first, so a repeated initUI does not keep panels from an earlier scroll.
    _fullViewArray.clear();
    const platform::Size size = view()->bounds().size;
    _labView = platform::View::make(platform::Rect{0, 0, size.width, size.height});
    view()->addSubview(_labView);

    auto background = std::make_shared<platform::ImageView>(ImageService::load("lab_bg"));
    // The background is 568 high and aligned to the bottom: on a 667-high view it starts at y 99.
    background->setFrame({0, size.height - 568, size.width, 568});
    _labView->addSubview(background);
    auto title = UIElementFactory::createTitleView(GameBase::getLocalString("labControllerTitle"));
    _labView->addSubview(title);
    // The title stays hidden until after the blur snapshot below, so the blurred copy has no
    // title.
    title->setHidden(true);

    _monsterSroll = std::make_shared<platform::ScrollView>(platform::Rect{0, 0, size.width, size.height});
    _monsterSroll->pagingEnabled = true;
    _monsterSroll->showsHorizontalScrollIndicator = false;
    _monsterSroll->showsVerticalScrollIndicator = false;
    _monsterSroll->setBackgroundColor(platform::Color::clear());
    _monsterSroll->setScrollEnabled(true);
    // Scroll events come back to scrollViewDidScroll, which loads the nearby panels.
    _monsterSroll->delegate = std::static_pointer_cast<platform::ScrollViewDelegate>(self());
    _labView->addSubview(_monsterSroll);

    auto makeButton = createBtn({273, size.height - 180, 48, 48}, "btn_alchemist2", "btn_alchemist1", GameBase::getLocalString("makeBtnText"),
                                kMakeButtonTag);
    _imgAlchemistNew = std::make_shared<platform::ImageView>(ImageService::load("new"));
    const platform::Size badge = _imgAlchemistNew->bounds().size;
    _imgAlchemistNew->setFrame({makeButton->bounds().size.width - badge.width - 4, 0, badge.width, badge.height});
    makeButton->addSubview(_imgAlchemistNew);
    // This must follow adding the badge, since refreshBadge reads _imgAlchemistNew.
    refreshBadge();
    _labView->addSubview(makeButton);
    _addBtn = createBtn({273, size.height - 120, 48, 48}, "lab_btn_add", "lab_btn_add_sel", GameBase::getLocalString("callBtnText"),
                        kCallButtonTag);
    _labView->addSubview(_addBtn);

    // The other screens' background: made once from the bare lab.
    if (!HttpImageCache::checkHttpImage(kLabBlurName))
        HttpImageCache::SaveHttpImage(ImageHelper::blurImage(ImageHelper::getThumbnail(*_labView), 5), kLabBlurName);

    // The observer is owned weakly by this controller. Unlock notices rebuild changed slots and
    // add pages.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak_from_this()), "NotifyUnlockSlotChanaged",
                                                              [this](const auto& note) { unlockChanged(note); });
    initMonsterScroll();
    // Called once by hand, so the first two pages load before any scrolling.
    scrollViewDidScroll(*_monsterSroll);
    title->setHidden(false);
    // A returning player sees the energy island first, over the lab. It is asked for once the lab is
    // on screen: a screen pushed while the lab itself is still being put up would end up under it.
    _showIslandOnAppear = !GameData::shareInstance()->isNewer;
}

std::shared_ptr<platform::Button> LabController::createBtn(platform::Rect frame, const std::string& img, const std::string& imgSel,
                                                           const std::string& title, int tag)
{
    std::weak_ptr<LabController> weakSelf = self();
    auto button = CreateButton::iconButton(frame, platform::Owner::of(weakSelf), [this](platform::Control& sender) { buttonClick(sender); }, img,
                                           imgSel, "", "", "");
    button->setInsets({}, {}, {-14, 0, 0, 0});
    const platform::Size size = button->bounds().size;
    // The title label spans the button's bottom 16 points, 14 high, in stroked text.
    auto label = CreateLable::CreateStrokeLable({0, size.height - 16, size.width, 14}, platform::Color::rgb(237, 235, 230), 12,
                                                platform::Color::rgb(62, 42, 38), 2, title, false, platform::TextAlignment::Center);
    label->setFont(UiEdition::font(12));
    // The title is as wide as the icon: a longer one shrinks rather than losing its end.
    label->setAdjustsFontSizeToFitWidth(true);
    button->addSubview(label);
    button->setTag(tag);
    return button;
}

std::shared_ptr<MonsterFullView> LabController::makePanel(int index)
{
    const platform::Size size = view()->bounds().size;
    // Panel i sits at x = i × view width: with a 375-wide view, panel 2 starts at 750.
    auto panel = MonsterFullView::initWithMonster({float(index) * size.width, 0, size.width, size.height}, index, self());
    panel->setDelegate(std::static_pointer_cast<MonsterFullViewDelegate>(self()));
    _monsterSroll->addSubview(panel);
    _fullViewArray.push_back(panel);
    return panel;
}

int LabController::pageCount()
{
    // One page a slot, and the lock page of the next slot while one is left to buy.
    auto gameData = GameData::shareInstance();
    // Three bought slots with a fourth still for sale give four pages.
    return int(gameData->slotLists.size()) + (gameData->getUserGameSlot() ? 1 : 0);
}

void LabController::initMonsterScroll()
{
    const int pages = pageCount();
    for (int i = 0; i < pages; ++i) makePanel(i);
    const platform::Size size = view()->bounds().size;
    _monsterSroll->setContentSize({float(pages) * size.width, size.height});
}

void LabController::scrollViewDidScroll(platform::ScrollView&)
{
    const int page = getCurrentScrollIndex();
    // Only the current page and the next one are asked to load. Indices past the last panel are
    // skipped.
    for (int index : {page, page + 1})
        if (index >= 0 && size_t(index) < _fullViewArray.size()) _fullViewArray[size_t(index)]->initMonsterView();
}

int LabController::getCurrentScrollIndex() const
{
    const float width = _monsterSroll->frame().size.width;
    // The offset is truncated to a whole page: an offset of 560 on 375-wide pages is page 1. A
    // zero-width scroll reports page 0.
    return width > 0 ? int(_monsterSroll->contentOffset().x / width) : 0;
}

std::shared_ptr<SlotInfo> LabController::getSlotFromIndex() const
{
    const auto& slots = GameData::shareInstance()->slotLists;
    const int index = getCurrentScrollIndex();
    // The lock page has no slot, so this returns null there.
    return index >= 0 && size_t(index) < slots.size() ? slots[size_t(index)] : nullptr;
}

void LabController::scrollToUnlock()
{
    const platform::Rect frame = _monsterSroll->frame();
    // Scrolls to the last page, which is the lock page while a slot remains to buy; x is truncated
    // to whole points.
    const float x = float(int(_monsterSroll->contentSize().width - frame.size.width));
    _monsterSroll->scrollRectToVisible({x, 0, frame.size.width, frame.size.height}, false);
}

void LabController::unlockChanged(const platform::Notification&)
{
    SoundEngine::shareInstance()->playSound(14);
    unlockGameSlot();
}

void LabController::unlockGameSlot()
{
    const auto& slots = GameData::shareInstance()->slotLists;
    const int count = int(slots.size());
    // Panels whose slot object changed, compared by pointer, are reset with the new slot.
    for (int i = 0; i < count && size_t(i) < _fullViewArray.size(); ++i)
        if (_fullViewArray[size_t(i)]->slotInfo() != slots[size_t(i)]) _fullViewArray[size_t(i)]->resetUnlockView(slots[size_t(i)]);
    // Missing pages are appended until there is one panel per page.
    const int pages = pageCount();
    while (int(_fullViewArray.size()) < pages) makePanel(int(_fullViewArray.size()));
    const platform::Size size = view()->bounds().size;
    _monsterSroll->setContentSize({float(pages) * size.width, size.height});
}

void LabController::callMonster()
{
    auto gameData = GameData::shareInstance();
    int target = getCurrentScrollIndex();
    auto slot = getSlotFromIndex();
    // On the lock page or an occupied slot, the first empty slot (monsterId −1) is used instead
    // and scrolled to. With no empty slot, nothing happens.
    if (!slot || slot->monsterId != -1) {
        target = -1;
        for (size_t i = 0; i < gameData->slotLists.size(); ++i) {
            if (gameData->slotLists[i]->monsterId == -1) {
                target = int(i);
                break;
            }
        }
        if (target < 0) return;
        const platform::Rect frame = _monsterSroll->frame();
        _monsterSroll->scrollRectToVisible({float(target) * frame.size.width, 0, frame.size.width, frame.size.height}, true);
    }
    const int monsterId = gameData->callMonsterId;
    auto card = gameData->getMonsterCard(monsterId);
    // When the card is missing or this is not a first recipe call, a known cost is charged, and a
    // failed charge shows a message and stops. No known cost means no charge.
    if (!card || !card->isFirstRecipeCall()) {
        // A summon the energies no longer pay for does not happen.
        auto cost = GameInfo::shareInstance()->getMonsterUpEnergy(monsterId, 0);
        if (cost && !gameData->callMonsterUseEnergy(*cost, 0)) {
            showGameMsg("callMissEnergyMsg", 0, PopMsgView::SureOnly, nullptr);
            return;
        }
    }
    // Checks that the target slot has a panel before passing the summon to it.
    if (size_t(target) < _fullViewArray.size()) _fullViewArray[size_t(target)]->callMonster(monsterId, 0);
}

void LabController::callMonsterClick()
{
    // Goes through buttonClick just as a tap does, including the tutorial notices.
    if (_addBtn) buttonClick(*_addBtn);
}

void LabController::postTutorial(const char* name)
{
    platform::NotificationCenter::defaultCenter().post(name, shared_from_this());
}

void LabController::buttonClick(platform::Control& sender)
{
    const bool newer = GameData::shareInstance()->isNewer != 0;
    switch (sender.tag()) {
    case kCallButtonTag:
        // For new players only, the call button hides the tutorial arrow before opening the call
        // screen and advances the tutorial after.
        if (newer) postTutorial("NotifyHideToturialArrow");
        SoundEngine::shareInstance()->playSound(4);
        // This flag makes viewDidAppear run callMonster when the lab shows again.
        GameData::extendInstance()->isCallMonster = true;
        ViewManager::shareInstance()->showView(ViewTypeCall, false);
        if (newer) postTutorial("NotifyToturialNext");
        break;
    case kMakeButtonTag: {
        SoundEngine::shareInstance()->playSound(4);
        auto popup = AlchemistPopView::init();
        popup->setDelegate(std::static_pointer_cast<InfoViewDelegate>(self()));
        popup->showView();
        // Unlike the call button, this advances the tutorial for every player.
        postTutorial("NotifyToturialNext");
        break;
    }
    default: break;
    }
}

void LabController::viewWillAppear(bool animated)
{
    CommonBaseController::viewWillAppear(animated);
    if (auto bar = BottomBarView::shared()) bar->setSelectIndex(BottomBarView::TabLab, false, false);
    auto extend = GameData::extendInstance();
    // A one-shot request to show the lock page; it is cleared once served.
    if (extend->isScrollToLock) {
        scrollToUnlock();
        extend->isScrollToLock = false;
    }
}

void LabController::viewDidAppear(bool animated)
{
    CommonBaseController::viewDidAppear(animated);
    auto gameData = GameData::shareInstance();
    auto extend = GameData::extendInstance();
    // The flag is cleared even when no monster was chosen (callMonsterId −1).
    if (extend->isCallMonster) {
        if (gameData->callMonsterId != -1) callMonster();
        extend->isCallMonster = false;
    }
    SoundEngine::shareInstance()->playBackGroundMusic(false);
    // New players cannot swipe between slots.
    _monsterSroll->setScrollEnabled(!gameData->isNewer);
    refreshBadge();
    // Registered on each appearance and removed on disappearance, so the badge follows alchemist
    // news only while the lab is visible.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak_from_this()), "NotifyAlchemistNewInfo",
                                                              [this](const auto& note) { notifyHasNewFlagChanged(note); });
    // std::exchange reads and clears the flag, so the island opens only on the first appearance
    // after initUI.
    if (std::exchange(_showIslandOnAppear, false)) ViewManager::shareInstance()->showView(ViewTypeCollect, false);
}

void LabController::viewDidDisappear(bool animated)
{
    CommonBaseController::viewDidDisappear(animated);
    // Removes only the alchemist observer; the unlock observer from initUI stays.
    platform::NotificationCenter::defaultCenter().removeObserver(static_cast<const platform::ViewController*>(this), "NotifyAlchemistNewInfo");
}

void LabController::refreshBadge()
{
    _imgAlchemistNew->setHidden(!BHAlchemist::shareInstance()->hasNew());
}

void LabController::onInfoViewClosed()
{
    refreshBadge();
}

void LabController::notifyHasNewFlagChanged(const platform::Notification&)
{
    refreshBadge();
}
