/*
 * Runs the "me" page of the account popup, which has two pages swapped by hiding one and showing
 * the other. The info page shows the head, nickname, id, the seven-day check-in strip and the
 * check-in button. The head list page is built on first use and refilled on each visit. Every
 * server call goes through the shared BHAccountClient, and its callback captures a weak pointer to
 * this page. While a request runs, a waiting view takes the place of the button that started it.
 * fillHeadList records the current head as both the original and the new choice, and
 * btnReturnClick sends a change only when those two differ.
 */
#include "screens/social/me/MyInfo.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/IViewFactory.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/waiting/CircleWaitingView.h"
#include "BaseFunction/BaseView/waiting/ProgressIndicatorView.h"
#include "net/BHAccountClient.h"
#include "net/entities/BHCheckInfo.h"
#include "net/entities/BHUser.h"
#include "net/entities/BHWebHead.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "screens/social/SocialStyle.h"
#include "screens/social/account/AccountPopView.h"
#include "screens/social/account/HeadImageView.h"
#include "screens/social/me/CheckInfoItemView.h"

namespace {
constexpr int kDays = 7;
constexpr platform::Size kTile{54, 61};
constexpr float kTileGap = 20;
constexpr float kHeadTile = 44;
constexpr float kHeadPitch = 55;
// Head tiles are 44 wide on a 55 pitch, four to a row. For example, the sixth tile (i 5) lands at
// column 1, row 1, that is (55, 55).
constexpr int kHeadsPerRow = 4;
// Rows of two, three and two tiles: the first day of the row, its left edge and its top.
struct TileRow {
    int firstDay, lastDay;
    float x, y;
};
// Each tile's x is the row's x plus (day minus firstDay) times 74, the tile width plus the gap.
// Day 4 gives 15 + 74 = 89 at y 76, and day 7 gives 52 + 74 = 126.
constexpr TileRow kTileRows[] = {{1, 2, 52, 10}, {3, 5, 15, 76}, {6, 7, 52, 142}};
// Overrides the third row's top for day 7 only, placing it at 140 instead of 142.
constexpr float kDaySevenY = 140;
}  // namespace

std::shared_ptr<PopButton> MyInfo::pageButton(const std::string& title, void (MyInfo::*action)())
{
    float w = bounds().size.width, h = bounds().size.height;
    // The button is made at width 87 and then reset to width 90 and recentred. On a 252-wide page
    // that gives x 81, 45 points above the bottom. Owner::of calls shared_from_this, so this page
    // must already be held by a shared pointer.
    auto button = CreateButton::popButton({(w - 87) / 2, h - 45}, platform::Owner::of(shared_from_this()),
                                          [this, action](platform::Control&) { (this->*action)(); }, SocialStyle::text(title));
    platform::Rect frame = button->frame();
    button->setFrame({(w - 90) / 2, frame.y(), 90, frame.height()});
    SocialStyle::styleTitle(*button, UiEdition::font(12));
    return button;
}

void MyInfo::setup()
{
    // The _isSetup flag makes repeated calls a no-op, so tiles and buttons are not built twice.
    if (_isSetup) return;
    clearStatus();
    buildInfoView();
    refreshCheckInfo();
    _isSetup = true;
}

void MyInfo::buildInfoView()
{
    float w = bounds().size.width, h = bounds().size.height;
    auto me = BHAccountClient::shareInstance()->me();
    _myInfoView = std::make_shared<platform::View>(bounds());
    // With no signed-in user, the head is null, the nickname empty and the id 0.
    _photoView = SocialStyle::addHead(*_myInfoView, {17, 10, 33, 33}, me ? me->head() : nullptr);

    auto nick = std::make_shared<platform::Label>(platform::Rect{57, 12, 100, 15});
    nick->setFont(UiEdition::font(13));
    nick->setText(me ? me->nickName : "");
    _myInfoView->addSubview(nick);
    auto id = std::make_shared<platform::Label>(platform::Rect{57, 30, 100, 13});
    id->setFont(UiEdition::font(12));
    id->setTextColor(platform::Color::rgb(140, 52, 9));
    id->setText(platform::format(SocialStyle::text("myIDLable"), {me ? me->userId : 0}));
    _myInfoView->addSubview(id);

    _btnChangeHead = CreateButton::popButton({w - 90, 11}, platform::Owner::of(shared_from_this()),
                                             [this](platform::Control&) { btnSelectHeadClick(); }, SocialStyle::text("selectHead"));
    // Drawn at 80 % of its size, around its own centre.
    _btnChangeHead->setTransform(platform::AffineTransform::scale(0.8f, 0.8f));
    _myInfoView->addSubview(_btnChangeHead);
    _myInfoView->addSubview(SocialStyle::separator(w, 50));

    // The check area starts under the separator at y 50 and is h − 95 tall, so it ends where the
    // bottom button begins (h − 45).
    auto checkArea = std::make_shared<platform::View>(platform::Rect{0, 50, w, h - 95});
    for (const TileRow& row : kTileRows) {
        for (int day = row.firstDay; day <= row.lastDay; ++day) {
            float x = row.x + (day - row.firstDay) * (kTile.width + kTileGap);
            float y = day == kDays ? kDaySevenY : row.y;
            auto tile = std::make_shared<CheckInfoItemView>(platform::Rect{{x, y}, kTile});
            tile->setupWith(day);
            checkArea->addSubview(tile);
            // Tiles are pushed in day order 1 to 7, which is what lets tileOfDay index
            // _checkInfoViews with day − 1.
            _checkInfoViews.push_back(tile);
        }
    }
    _btnCheckin = pageButton("checkInLabel", &MyInfo::btnCheckinClick);
    // The waiting view shares the button's frame and is added first, so when the button is hidden
    // it shows in the same place.
    _checkinWaiting = CircleWaitingView::initWithFrame(_btnCheckin->frame());
    _checkinWaiting->setHidden(true);
    _myInfoView->addSubview(_checkinWaiting);
    _myInfoView->addSubview(_btnCheckin);
    _myInfoView->addSubview(checkArea);
    addSubview(_myInfoView);
}

std::shared_ptr<CheckInfoItemView> MyInfo::tileOfDay(int32_t day) const
{
    // Check-in records outside the seven-day strip have no tile.
    if (day < 1 || day > static_cast<int32_t>(_checkInfoViews.size())) return nullptr;
    return _checkInfoViews[day - 1];
}

void MyInfo::refreshCheckInfo()
{
    auto info = BHAccountClient::shareInstance()->checkInfo();
    if (!info) return;
    // When today is still open, days already counts today, so one fewer tile is ticked. For
    // example, days 3 with check-in open ticks days 1 and 2, while days 3 with check-in done ticks
    // all three and relabels the button. This method only sets ticks and never clears them.
    int32_t checked = info->days - (info->canCheckin ? 1 : 0);
    for (int32_t day = 1; day <= checked; ++day)
        if (auto tile = tileOfDay(day)) tile->setIsChecked(true);
    if (!info->canCheckin && _btnCheckin) _btnCheckin->setButtonText(SocialStyle::text("checkedLabel"));
}

void MyInfo::btnCheckinClick()
{
    auto info = BHAccountClient::shareInstance()->checkInfo();
    // Ignored when there is no check-in info or today has already been checked in.
    if (!info || !info->canCheckin) return;
    SocialStyle::playClick();
    _btnCheckin->setHidden(true);
    _checkinWaiting->setHidden(false);
    std::weak_ptr<MyInfo> weak = std::static_pointer_cast<MyInfo>(shared_from_this());
    // The captured info is the state from before the request, so info->days names the tile that
    // today's check-in fills. The button returns whether the call succeeds or fails.
    BHAccountClient::shareInstance()->checkin([weak, info](bool ok) {
        auto self = weak.lock();
        if (!self) return;
        self->_checkinWaiting->setHidden(true);
        self->_btnCheckin->setHidden(false);
        if (!ok) return;
        if (auto tile = self->tileOfDay(info->days)) tile->animateCheck();
        self->_btnCheckin->setButtonText(SocialStyle::text("checkedLabel"));
        SocialStyle::playSound(6);
    });
}

void MyInfo::btnSelectHeadClick()
{
    SocialStyle::playClick();
    // Built lazily on first use and then reused. The list itself is reloaded on every visit.
    if (!_headListView) buildHeadListView();
    _myInfoView->setHidden(true);
    _headListView->setHidden(false);
    fillHeadList();
}

void MyInfo::buildHeadListView()
{
    _headListView = std::make_shared<platform::View>(bounds());
    // The scroll container is 224 × 235, enough for four 55-point columns. Its waiting view covers
    // the same rectangle.
    _headListContainer = std::make_shared<platform::ScrollView>(platform::Rect{14, 10, 224, 235});
    _headListContainer->showsHorizontalScrollIndicator = false;
    _headListContainer->showsVerticalScrollIndicator = false;
    _headListView->addSubview(_headListContainer);
    _loadingHeadListWaiting = CircleWaitingView::initWithFrame(_headListContainer->frame());
    _loadingHeadListWaiting->setHidden(true);
    _headListView->addSubview(_loadingHeadListWaiting);
    _headListView->addSubview(SocialStyle::separator(bounds().size.width, 245));
    _btnReturn = pageButton("returnLabel", &MyInfo::btnReturnClick);
    _headListView->addSubview(_btnReturn);
    // Sits on the return button's frame, so it replaces that button while a head change is being
    // sent.
    _settingHeadWaiting = CircleWaitingView::initWithFrame(_btnReturn->frame());
    _settingHeadWaiting->setHidden(true);
    _headListView->addSubview(_settingHeadWaiting);
    addSubview(_headListView);
}

std::vector<std::shared_ptr<HeadView>> MyInfo::headViews() const
{
    std::vector<std::shared_ptr<HeadView>> tiles;
    if (!_headListContainer) return tiles;
    // Only HeadView children are collected, so any other subviews of the scroll view are skipped.
    for (auto& subview : _headListContainer->subviews())
        if (auto tile = std::dynamic_pointer_cast<HeadView>(subview)) tiles.push_back(tile);
    return tiles;
}

void MyInfo::fillHeadList()
{
    // The _isLoadingHead flag stops a second load while one is running. It is cleared only in the
    // callback, and only if the page is still alive.
    if (_isLoadingHead) return;
    _isLoadingHead = true;
    for (auto& tile : headViews()) tile->removeFromSuperview();
    _loadingHeadListWaiting->setHidden(false);
    std::weak_ptr<MyInfo> weak = std::static_pointer_cast<MyInfo>(shared_from_this());
    // A failed load arrives as an empty optional and is treated as an empty list, which just hides
    // the spinner.
    BHAccountClient::shareInstance()->loadHeadList([weak](std::optional<std::vector<std::shared_ptr<BHHead>>> heads) {
        auto self = weak.lock();
        if (!self) return;
        self->_loadingHeadListWaiting->setHidden(true);
        int i = 0;
        std::shared_ptr<HeadView> last;
        for (const auto& head : heads.value_or(std::vector<std::shared_ptr<BHHead>>{})) {
            // Null heads are skipped, and so are hidden heads, unless the user owns them. Skipped
            // heads take no grid slot.
            if (!head || (head->isHidden && !head->own)) continue;
            auto tile = std::make_shared<HeadView>(
                platform::Rect{(i % kHeadsPerRow) * kHeadPitch, (i / kHeadsPerRow) * kHeadPitch, kHeadTile, kHeadTile});
            tile->setDelegate(std::static_pointer_cast<MyInfo>(self));
            tile->setupWith(head);
            self->_headListContainer->addSubview(tile);
            // Setting both to the current head means that returning without picking another sends
            // no request.
            if (head->isCurrentHead()) self->_originalHead = self->_newHead = head;
            last = tile;
            ++i;
        }
        // The content height is the last tile's bottom plus 11. For six tiles that is 55 + 44 + 11
        // = 110. When nothing is listed, the content size is left as it was.
        if (last) self->_headListContainer->setContentSize({self->_headListContainer->bounds().size.width, last->frame().maxY() + 11});
        self->_isLoadingHead = false;
    });
}

void MyInfo::onChecked(HeadView& headView)
{
    auto webHead = std::dynamic_pointer_cast<BHWebHead>(headView.head());
    // A head that is not a web head, or a web head already owned, is selected at once. An unowned
    // head priced below 1 is ignored.
    if (!webHead || webHead->own) return selectHeadView(headView);
    if (webHead->price < 1) return;
    std::weak_ptr<MyInfo> weak = std::static_pointer_cast<MyInfo>(shared_from_this());
    std::weak_ptr<HeadView> weakTile = std::static_pointer_cast<HeadView>(headView.shared_from_this());
    // The prompt holds both the page and the tile weakly, and buys only when the answer is the
    // sure answer and both still exist.
    PopMsgView::initCostCrystalPop(SocialStyle::text("buyHeadMsg"), webHead->price)->showView([weak, weakTile](int answer) {
        auto self = weak.lock();
        auto tile = weakTile.lock();
        if (self && tile && answer == PopMsgView::kAnswerSure) self->buyHead(*tile);
    });
}

void MyInfo::buyHead(HeadView& headView)
{
    std::weak_ptr<MyInfo> weak = std::static_pointer_cast<MyInfo>(shared_from_this());
    std::weak_ptr<HeadView> weakTile = std::static_pointer_cast<HeadView>(headView.shared_from_this());
    // unlockHead returns whether the request went out. If it did not, the user is sent toward the
    // market instead and no indicator is shown.
    bool sent = BHAccountClient::shareInstance()->unlockHead(headView.head(), [weak, weakTile](bool ok) {
        auto self = weak.lock();
        if (!self) return;
        // The indicator is hidden only if it is set. Its completion handler removes it from view
        // and clears the pointer.
        if (self->_buyHeadWaiting) self->_buyHeadWaiting->hide(true);
        if (!ok) return SocialStyle::showSure("buyHeadFailure");
        if (auto tile = weakTile.lock()) {
            // After a purchase, the price strip is hidden and the bought head becomes the
            // selection.
            tile->hideBottomView();
            self->selectHeadView(*tile);
        }
    });
    if (!sent) return alertNeedMoreCrystal();
    _buyHeadWaiting = ProgressIndicatorView::showOver(*ViewManager::shareInstance()->NavigationController()->view(),
                                                      [weak](ProgressIndicatorView& indicator) {
                                                          indicator.removeFromSuperview();
                                                          if (auto self = weak.lock()) self->_buyHeadWaiting.reset();
                                                      });
    _buyHeadWaiting->show(true);
}

void MyInfo::selectHeadView(HeadView& headView)
{
    // Tiles are compared by address, so exactly the given tile gets the mark. _newHead changes
    // only if that tile is in the current grid.
    for (auto& tile : headViews()) {
        bool chosen = tile.get() == &headView;
        tile->setIsChecked(chosen);
        if (chosen) _newHead = tile->head();
    }
}

void MyInfo::alertNeedMoreCrystal()
{
    PopMsgView::initPopWithData(SocialStyle::text("navigateMarket"))->showView([](int answer) {
        if (answer != PopMsgView::kAnswerSure) return;
        // On the sure answer, the account popup is closed without animation before the mall view
        // is opened.
        if (auto popup = AccountPopView::current()) popup->closeWithoutAnimal();
        ViewManager::shareInstance()->showView(ViewTypeMall, false);
    });
}

void MyInfo::btnReturnClick()
{
    SocialStyle::playClick();
    // If the choice is unchanged, the page switches back with no server call.
    if (_newHead == _originalHead) {
        _myInfoView->setHidden(false);
        _headListView->setHidden(true);
        return;
    }
    _settingHeadWaiting->setHidden(false);
    _btnReturn->setHidden(true);
    std::weak_ptr<MyInfo> weak = std::static_pointer_cast<MyInfo>(shared_from_this());
    // On failure the head list stays open with a message. On success the info page's photo is
    // refreshed from the user's head before switching back. _originalHead is set again the next
    // time fillHeadList runs.
    BHAccountClient::shareInstance()->setHead(_newHead, [weak](bool ok) {
        auto self = weak.lock();
        if (!self) return;
        self->_settingHeadWaiting->setHidden(true);
        self->_btnReturn->setHidden(false);
        if (!ok) return SocialStyle::showSure("setHeadFail");
        auto me = BHAccountClient::shareInstance()->me();
        self->_photoView->setupWithHead(me ? me->head() : nullptr, SocialStyle::image("default_head"));
        self->_myInfoView->setHidden(false);
        self->_headListView->setHidden(true);
    });
}
