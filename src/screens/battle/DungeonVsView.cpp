/*
 * Builds the popup shown before a dungeon run, where the player picks offered monsters and then
 * confirms through price checks, a server request and a curtain into the tower. initWithData
 * stores the floor, the caller and the entry fee, then initUI loads the offers: either the
 * dungeon's saved choice, when reopened as selected, or a fresh combined list. loadCallView
 * rebuilds the card grid and the optional friend banner, and creates the bottom panel of chosen
 * slots once. Card taps go through DungeonVsChoice::choose and refresh the panel. Confirming runs
 * AttackButtonTouch, then checkTotal, then enter, and isEntering blocks every button and tap until
 * the server replies.
 */
#include "screens/battle/DungeonVsView.h"

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/element/UIElementFactory.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/waiting/CircleWaitingView.h"
#include "BaseFunction/DocumentService.h"
#include "BaseFunction/ServiceManager.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/world/dungeon/DungeonItem.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/dungeon/VsItem.h"
#include "net/BHAccountClient.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/RunLoop.h"
#include "screens/battle/DungeonVsChoice.h"
#include "screens/battle/UserPanelView.h"
#include "screens/battle/VsCardView.h"
#include "screens/lab/skill/SkillPopView.h"
#include "screens/social/account/AccountPopView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using platform::Color;
using platform::Rect;

namespace {
// Tag set on the crystal-cost box that checkTotal shows for a borrowing price; every other message
// here uses CommonBaseController::kMessageTag.
constexpr int kBorrowCostTag = 10000;

// A signed-in account is what allows friends' offers: initUI only schedules the friend query, and
// loadCallView only shows the banner, when this is true.
bool hasAccount() { return BHAccountClient::shareInstance()->me() != nullptr; }
}  // namespace

// The frame argument is not used; the layout reads bounds() instead. The fields must be set before
// initUI, because initUI branches on isSelected.
std::shared_ptr<DungeonVsView> DungeonVsView::initWithData(Rect, const std::shared_ptr<GameFloor>& floor, int32_t floorType,
                                                           const std::shared_ptr<CommonBaseController>& superView, bool isSelected,
                                                           int32_t reqToken)
{
    auto popup = std::make_shared<DungeonVsView>();
    popup->floor = floor;
    popup->floorType = floorType;
    popup->superView = superView;
    popup->isSelected = isSelected;
    popup->reqToken = reqToken;
    // A missing floor is allowed; its skills are only prepared when one is given.
    if (floor)
        floor->initSkillArray(true);
    popup->initUI();
    return popup;
}

void DungeonVsView::initParam()
{
    PopViewBase::initParam();
    // With the base background and touch-to-close both off, this popup closes only through
    // buttonCloseClick, offerMall or coverIntoTower.
    _isSetBg = false;
    _isTouchClose = false;
}

void DungeonVsView::initUI()
{
    PopViewBase::initUI();
    const float W = bounds().width(), H = bounds().height();
    auto owner = platform::Owner::of(std::static_pointer_cast<DungeonVsView>(shared_from_this()));
    // The blurred backdrop is optional and appears only when the document service already has the
    // downloaded image; otherwise the popup has no background at all.
    if (auto documents = ServiceManager::getDocumentService(); documents && documents->checkHttpImage("lab_bg_blur")) {
        auto backdrop = std::make_shared<platform::ImageView>(Rect(0, 0, W, H));
        backdrop->setContentMode(platform::ContentMode::Center);
        if (const auto file = documents->httpImageFile("lab_bg_blur"))
            backdrop->setImage(platform::Image::fromFile(*file));
        addSubview(backdrop);
    }
    vsView = std::make_shared<platform::View>(Rect(0, 0, W, H));
    addSubview(vsView);
    auto close = CreateButton::popCloseButton(45, 270, owner, [this](platform::Control&) { buttonCloseClick(); });
    close->setFrame(Rect(W - 52, 44, 55, 45));
    vsView->addSubview(close);
    auto title = UIElementFactory::createTitleView(GameBase::getLocalString("dungeonVsTitle"));
    const auto titleSize = title->bounds().size;
    title->setFrame(Rect((W - 126) / 2, 43, titleSize.width, titleSize.height));
    vsView->addSubview(title);
    auto confirm = CreateButton::popButton({110, H - 120}, owner, [this](platform::Control&) { AttackButtonTouch(); },
                                           GameBase::getLocalString("btnSureText"));
    confirm->setBackgroundImage(ImageService::load("update_clear_btn"));
    confirm->setBackgroundImage(ImageService::load("update_clear_btn_sel"), platform::ControlState::Highlighted);
    vsView->addSubview(confirm);
    // The grid starts 5 points under the title, truncated to whole points, and leaves 137 points
    // at the bottom for the confirm button and the 74-point panel. For example, H = 568 with a
    // title bottom of 80 gives gridTop 85 and a grid 346 high.
    const float gridTop = std::trunc(title->frame().maxY() + 5);
    gridScroll = std::make_shared<platform::ScrollView>(Rect(0, gridTop, W, H - gridTop - 137));
    gridScroll->showsHorizontalScrollIndicator = false;
    gridScroll->showsVerticalScrollIndicator = false;
    vsView->addSubview(gridScroll);

    auto dungeon = GameDungeon::shareInstance();
    // Reopened with a choice already made: the dungeon's stored offers come back as they were.
    // Each chosen one gets a fresh dungeon slot, marked selected and carrying its vsIndex, so the
    // panel lists them in their old places. This path never queries friends.
    if (isSelected) {
        monsterArray = dungeon->vsMonster;
        for (const auto& item : monsterArray)
            if (item->isChosen()) {
                item->resetDungeonSlot();
                auto slot = item->loadSlotInfo();
                slot->isSelected = true;
                slot->vsIndex = item->vsIndex;
                slot->initSkillArray(false, slot->isCanDungeonDouble);
            }
        loadCallView();
        panelView->retSlotMonsters(getSelectSlot(), true, false);
        return;
    }
    // Fresh open: every offer starts unchosen with vsIndex -1, so choose() begins from an empty
    // panel. With an account, isLoadFriend makes the first build show a waiting banner until the
    // friend query answers.
    monsterArray = dungeon->combineVsMonster({});
    for (const auto& item : monsterArray) {
        item->isSelected = false;
        item->vsIndex = -1;
        item->loadSlotInfo();
    }
    if (hasAccount()) {
        isLoadFriend = true;
        loadCallView();
        auto self = std::static_pointer_cast<DungeonVsView>(shared_from_this());
        // The delayed call captures the popup strongly, so it stays alive for the 800 ms before
        // loadVsMonster asks the server.
        platform::RunLoop::main().after(800, [self] { self->loadVsMonster(); }, platform::Owner::of(self));
    } else {
        loadCallView();
    }
}

// There are three banner states: while friends load, a spinner and a hint; when friends' offers
// are present, an empty plate; when none are present, the notes and an add-friend button. The
// caller places the cards 85 points below the banner's top.
void DungeonVsView::buildBanner(bool hasFriend)
{
    const float W = bounds().width();
    bannerView = std::make_shared<platform::ImageView>(Rect(3, 0, W - 6, 82));
    if (auto image = ImageService::load("dungeon_vs_item_bg"))
        bannerView->setImage(image->stretchable(20, 20));
    bannerView->setUserInteractionEnabled(true);
    cardsView->addSubview(bannerView);
    const float bannerW = bannerView->bounds().width(), bannerH = bannerView->bounds().height();
    if (isLoadFriend) {
        bannerView->addSubview(CircleWaitingView::initWithFrame(Rect(0, 0, bannerW, bannerH - 20)));
        bannerView->addSubview(CreateLable::CreateSimpleLable(Rect(10, 46, W - 20, 20), Color::rgb(149, 57, 20), 12,
                                                              GameBase::getLocalString("dungeonAddFriendInfo"), false,
                                                              platform::TextAlignment::Center));
        return;
    }
    if (hasFriend)
        return;
    // The red and brown notes cannot be read on the dark banner plate: they lie on a light strip.
    auto noteStrip = std::make_shared<platform::ImageView>(Rect(10, 4, W - 20, 40));
    if (auto image = ImageService::load("dungeon_friend_note_strip"))
        noteStrip->setImage(image->stretchable(16, 16));
    bannerView->addSubview(noteStrip);
    bannerView->addSubview(CreateLable::CreateSimpleLable(Rect(10, 6, W - 20, 20), Color::rgb(185, 10, 10), 15,
                                                          GameBase::getLocalString("dungeonFriendInfo1"), false,
                                                          platform::TextAlignment::Center));
    bannerView->addSubview(CreateLable::CreateSimpleLable(Rect(10, 22, W - 20, 20), Color::rgb(149, 57, 20), 12,
                                                          GameBase::getLocalString("dungeonFriendInfo2"), false,
                                                          platform::TextAlignment::Center));
    auto owner = platform::Owner::of(std::static_pointer_cast<DungeonVsView>(shared_from_this()));
    bannerView->addSubview(CreateButton::popButtonWithFrame(Rect((W - 100) / 2, 44, 100, 30), owner,
                                                            [this](platform::Control&) { friendButtonTouch(); },
                                                            GameBase::getLocalString("dungeonAddFriend")));
}

// Rebuilds the whole card area on every call, both at open and after each friend reply. The old
// cardsView is removed first so stale cards and banners never stack. Every offer's slot has its
// skills prepared again before the cards are laid out.
void DungeonVsView::loadCallView()
{
    for (const auto& item : monsterArray)
        if (auto slot = item->loadSlotInfo())
            slot->initSkillArray(false, slot->isCanDungeonDouble);
    // A positive fromUserId marks an offer lent by a friend.
    const bool hasFriend = std::any_of(monsterArray.begin(), monsterArray.end(), [](const auto& item) { return item->fromUserId > 0; });
    if (cardsView)
        cardsView->removeFromSuperview();
    cardsView = std::make_shared<platform::View>(Rect(0, 0, gridScroll->bounds().width(), 1));
    gridScroll->addSubview(cardsView);
    bannerView.reset();
    float top = 0;
    // The banner appears only with an account, and only while friends are loading or when no
    // friend offers arrived. For example, after a reply containing friends' offers (isLoadFriend
    // false, hasFriend true), there is no banner and the cards start at 0.
    if (hasAccount() && (!hasFriend || isLoadFriend)) {
        buildBanner(hasFriend);
        top = 85;
    }
    // layCards returns the bottom edge of the last card; that value sizes both cardsView and the
    // scroll content.
    const float bottom = DungeonVsChoice::layCards(*cardsView, monsterArray, top,
                                                   std::static_pointer_cast<DungeonVsView>(shared_from_this()));
    cardsView->setFrame(Rect(0, 0, gridScroll->bounds().width(), bottom));
    gridScroll->setContentSize({bounds().width(), bottom});
    // The panel is created once and survives rebuilds. Taps on its three card views arrive in
    // onItemClick through CardViewDelegate.
    if (!panelView) {
        panelView = UserPanelView::initWithFrame(Rect(0, std::trunc(bounds().height() - 74), bounds().width(), 74));
        auto self = std::static_pointer_cast<DungeonVsView>(shared_from_this());
        for (int i = 0; i < 3; ++i)
            panelView->getCardView(i)->delegate = self;
        vsView->addSubview(panelView);
    }
}

// The weak capture drops a reply that comes after the popup is gone. A failed reply leaves
// isLoadFriend set, so the waiting banner stays. A successful one replaces every offer with the
// server's list and rebuilds. onInfoViewClosed also calls this, so friends added in the account
// popup show up.
void DungeonVsView::loadVsMonster()
{
    std::weak_ptr<DungeonVsView> weak = std::static_pointer_cast<DungeonVsView>(shared_from_this());
    GameDungeon::shareInstance()->queryVsMonsters([weak](const std::vector<std::shared_ptr<VsItem>>& items, bool ok) {
        auto popup = weak.lock();
        if (!popup || !ok)
            return;
        popup->isLoadFriend = false;
        popup->monsterArray = items;
        popup->loadCallView();
    });
}

std::vector<std::shared_ptr<VsItem>> DungeonVsView::getSelectItem() const { return DungeonVsChoice::selectedItems(monsterArray); }

std::vector<std::shared_ptr<SlotInfo>> DungeonVsView::getSelectSlot() const { return DungeonVsChoice::selectedSlots(monsterArray); }

// The sum is kept in 64 bits and clamped to INT32_MAX, so many large prices cannot wrap. For
// example, prices 30, -1 and 50 give 80.
int32_t DungeonVsView::getReqToken() const
{
    // An offer without a price (a negative one) adds nothing: it never lowers what the others cost.
    int64_t sum = 0;
    for (const auto& item : getSelectItem())
        sum += std::max<int32_t>(item->reqToken, 0);
    return int32_t(std::min<int64_t>(sum, INT32_MAX));
}

// Taps are refused while entering. An ignored outcome leaves everything unchanged. A repeated
// outcome warns without changing anything. A changed outcome sets the card's highlight to the
// item's new state and refills the panel from the selected slots.
void DungeonVsView::onDungeonItemClick(VsCardView& card, int32_t, const std::shared_ptr<VsItem>& item)
{
    if (isEntering)
        return;
    switch (DungeonVsChoice::choose(monsterArray, item)) {
    case DungeonVsChoice::Outcome::ignored:
        return;
    case DungeonVsChoice::Outcome::repeated:
        showMessage("dungeonRepeatInfo", 0, PopMsgView::SureOnly, CommonBaseController::kMessageTag, nullptr);
        return;
    case DungeonVsChoice::Outcome::changed:
        card.setIsSelected(item->isSelected);
        panelView->retSlotMonsters(getSelectSlot(), true, false);
        return;
    }
}

// A card state of -1, or an empty slot (monsterId -1), does nothing. Otherwise the slot's skills
// pop up with the monster's attack type, or 0 when GameInfo has no such monster.
void DungeonVsView::onItemClick(CardView& card, int32_t, int32_t cardState)
{
    if (cardState == -1)
        return;
    auto slot = card.slotInfo();
    if (!slot || slot->monsterId == -1)
        return;
    const auto monster = GameInfo::shareInstance()->getGameMonster(slot->monsterId);
    SkillPopView::initWithData(slot->getMonsterSkills(), monster ? monster->attackType : 0)->showView();
}

// Opens the account popup on its add-friend page with this popup as its delegate; closing it
// triggers a new offer query through onInfoViewClosed.
void DungeonVsView::friendButtonTouch()
{
    if (isEntering)
        return;
    SoundEngine::shareInstance()->playSound(4);
    auto account = PopViewBase::create<AccountPopView>();
    account->navigateToAddFriend();
    account->setDelegate(std::static_pointer_cast<DungeonVsView>(shared_from_this()));
    account->showView();
}

void DungeonVsView::onInfoViewClosed() { loadVsMonster(); }

// Without a live host controller the message is dropped and its answer callback never runs.
void DungeonVsView::showMessage(const std::string& text, int32_t token, int32_t style, int32_t tag, std::function<void(int)> answer)
{
    if (auto host = superView.lock())
        host->showGameMsg(text, token, style, tag, std::move(answer));
}

// Choosing Sure closes this popup without animation and opens the mall; Cancel, or a popup that is
// already gone, does nothing.
void DungeonVsView::offerMall(const std::string& text)
{
    std::weak_ptr<DungeonVsView> weak = std::static_pointer_cast<DungeonVsView>(shared_from_this());
    showMessage(text, 0, PopMsgView::SureAndCancel, CommonBaseController::kMessageTag, [weak](int answer) {
        auto popup = weak.lock();
        if (!popup || answer != PopMsgView::kAnswerSure)
            return;
        popup->closeWithoutAnimal();
        ViewManager::shareInstance()->showView(ViewTypeMall, false);
    });
}

// A restored choice (isSelected) enters at once with no borrowing and no price check. Otherwise, a
// borrowing sum above the player's crystals offers the mall, and fewer than three picks asks for
// confirmation before checkTotal.
void DungeonVsView::AttackButtonTouch()
{
    // While the server is asked the choice and its price stand: a second confirmation would pay twice.
    if (isEntering)
        return;
    SoundEngine::shareInstance()->playSound(4);
    const auto chosen = getSelectItem();
    if (chosen.empty()) {
        showMessage("VsMonsterNullText", 0, PopMsgView::SureOnly, CommonBaseController::kMessageTag, nullptr);
        return;
    }
    if (isSelected) {
        enter(0);
        return;
    }
    const int32_t borrow = getReqToken();
    // A zero sum skips this check, so free offers pass even when the player has no crystals.
    if (borrow >= 1 && borrow > GameData::shareInstance()->getToken()) {
        offerMall("navigateMarket");
        return;
    }
    // The borrowing sum is captured now; the Sure answer passes that value to checkTotal.
    if (chosen.size() < 3) {
        std::weak_ptr<DungeonVsView> weak = std::static_pointer_cast<DungeonVsView>(shared_from_this());
        showMessage("MonsteBattleMsg", 0, PopMsgView::SureAndCancel, CommonBaseController::kMessageTag, [weak, borrow](int answer) {
            if (auto popup = weak.lock(); popup && answer == PopMsgView::kAnswerSure)
                popup->checkTotal(borrow);
        });
        return;
    }
    checkTotal(borrow);
}

// Adds the entry fee to the borrowing sum in 64 bits and clamps the result. For example, a fee of
// 20 and a borrow of 80 give 100.
int32_t DungeonVsView::totalPrice(int32_t borrow) const
{
    return int32_t(std::min<int64_t>(int64_t(reqToken) + borrow, INT32_MAX));
}

void DungeonVsView::offerMallForTotal(int32_t borrow)
{
    const int32_t total = totalPrice(borrow);
    offerMall(platform::format(GameBase::getLocalString("dungeonEnterPayInfo", total), {total}));
}

// A total above the player's crystals offers the mall with the total in the text. A borrow below 1
// enters without asking. Otherwise a crystal-cost box shows the borrowing price, and Sure enters.
// For example, with 120 crystals, a fee of 20 and a borrow of 80, the total is 100, so the player
// is asked to pay 80.
void DungeonVsView::checkTotal(int32_t borrow)
{
    if (totalPrice(borrow) > GameData::shareInstance()->getToken()) {
        offerMallForTotal(borrow);
        return;
    }
    if (borrow < 1) {
        enter(borrow);
        return;
    }
    std::weak_ptr<DungeonVsView> weak = std::static_pointer_cast<DungeonVsView>(shared_from_this());
    showMessage(platform::format(GameBase::getLocalString("dungeonTokenInfo", borrow), {borrow}), borrow, PopMsgView::CostCrystal, kBorrowCostTag,
                      [weak, borrow](int answer) {
                          if (auto popup = weak.lock(); popup && answer == PopMsgView::kAnswerSure)
                              popup->enter(borrow);
                      });
}

// isEntering is set before the request and cleared on any reply. On entered, reqToken drops to 0
// so a later total no longer includes the fee. On shortOfCrystals, the mall is offered for the
// full total.
void DungeonVsView::enter(int32_t borrow)
{
    if (isEntering)
        return;
    isEntering = true;
    std::weak_ptr<DungeonVsView> weak = std::static_pointer_cast<DungeonVsView>(shared_from_this());
    GameDungeon::shareInstance()->enterCurrentDungeon(
        reqToken, getSelectItem(), borrow, [weak, borrow](const std::shared_ptr<DungeonItem>&, GameDungeon::EnterResult result) {
            auto popup = weak.lock();
            if (!popup)
                return;
            popup->isEntering = false;
            switch (result) {
            case GameDungeon::EnterResult::refused:
                popup->showMessage("dungeonNetError", 0, PopMsgView::SureAndCancel, CommonBaseController::kMessageTag, nullptr);
                return;
            case GameDungeon::EnterResult::shortOfCrystals:
                popup->offerMallForTotal(borrow);
                return;
            case GameDungeon::EnterResult::entered:
                popup->reqToken = 0;
                popup->coverIntoTower();
                return;
            }
        });
}

// Without a superview nothing happens and the popup stays open. During the curtain the parent
// ignores touches, and completion turns them back on. The first block closes this popup, then
// shows the lab and then the tower, in that order. The block holds the popup strongly until it
// runs.
void DungeonVsView::coverIntoTower()
{
    auto parent = superview() ? superview()->shared_from_this() : nullptr;
    if (!parent)
        return;
    parent->setUserInteractionEnabled(false);
    auto popup = std::static_pointer_cast<DungeonVsView>(shared_from_this());
    AnimationHelper::transitionCover(parent, 1.0, [popup] {
        popup->closeWithoutAnimal();
        auto manager = ViewManager::shareInstance();
        manager->showView(ViewTypeLab, false);
        manager->showView(ViewTypeDungeonTower, false);
    }, [parent] { parent->setUserInteractionEnabled(true); });
}

// Closing discards the dungeon's versus data and returns to the dungeon list; it is blocked while
// entering.
void DungeonVsView::buttonCloseClick()
{
    if (isEntering)
        return;
    SoundEngine::shareInstance()->playSound(4);
    GameDungeon::shareInstance()->clearVsDungeonData();
    closeWithAnimal();
    ViewManager::shareInstance()->showView(ViewTypeDungeonList, false);
}
