/*
 * The friends page, which switches between three pages: a no-friend message, the friend list with
 * a delete-mode toggle and an add button, and an add-friend page. The add-friend page is built on
 * first use and holds an id field, a result line and a list of recommended players. The friend
 * list is read from the account client on every count and cell request. The add page is removed
 * from the hierarchy when another page is shown and added again when it is needed. Delete mode
 * reaches visible cells through their animations and new cells through cellForItem. Server replies
 * hold weak pointers to the view and the cells, so only the record updates still run once those
 * are released.
 */
#include "screens/social/friends/FriendsView.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/waiting/CircleWaitingView.h"
#include "net/BHAccountClient.h"
#include "net/entities/BHFriend.h"
#include "net/entities/BHUser.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "screens/social/SocialStyle.h"
#include "screens/social/friends/FriendInvitationItem.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// Checked at each call, so every switch reflects the client's current list.
bool hasFriends() { return !BHAccountClient::shareInstance()->friends().empty(); }

// The integer at the start of the text, as a number field reads it: leading spaces, a sign and
// digits; anything else ends it, no digits give 0, and the value is held within 32 bits.
int32_t integerValue(const std::string& text)
{
    // Examples: "  +42abc" gives 42, "-" gives 0, "99999999999" gives INT_MAX and "-2147483648"
    // gives INT_MIN. Each digit is checked against INT_MAX, so the 64-bit value stays in range.
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int32_t>(negative ? -value : value);
}
}  // namespace

// Makes a pop button with a localized title in a 12-point font whose click calls the given member
// function on this view.
std::shared_ptr<PopButton> FriendsView::bottomButton(platform::Point origin, const std::string& title, void (FriendsView::*action)())
{
    auto button = CreateButton::popButton(origin, platform::Owner::of(shared_from_this()),
                                          [this, action](platform::Control&) { (this->*action)(); }, SocialStyle::text(title));
    SocialStyle::styleTitle(*button, UiEdition::font(12));
    return button;
}

void FriendsView::setup()
{
    clearStatus();
    // Unlike the daily quest page, the builders here are guarded by the caller, so each page is
    // built only once.
    if (!_noFriendView) buildNoFriendView();
    if (!_friendListView) buildFriendListView();
    showListOrNoFriend();
}

void FriendsView::showListOrNoFriend()
{
    if (hasFriends()) switchFriendView();
    else switchNoFriendView();
}

void FriendsView::buildNoFriendView()
{
    float w = bounds().size.width, h = bounds().size.height;
    _noFriendView = std::make_shared<platform::View>(bounds());
    _noFriendView->addSubview(SocialStyle::pageMessage(w, SocialStyle::text("noFriendMessage")));
    // The button is centred at the bottom: in a 240-wide view, x = (240 - 90) / 2 = 75 and y = h -
    // 45.
    _noFriendView->addSubview(CreateButton::popButtonWithFrame({(w - 90) / 2, h - 45, 90, 35}, platform::Owner::of(shared_from_this()),
                                                               [this](platform::Control&) { btnSwitchAddFriendClick(); },
                                                               SocialStyle::text("addFriendLabel")));
    addSubview(_noFriendView);
}

void FriendsView::buildFriendListView()
{
    float w = bounds().size.width, h = bounds().size.height;
    _friendListView = std::make_shared<platform::View>(bounds());
    float cellWidth = w - 20;
    // The list is h - 60 high, which leaves room for the bottom buttons at h - 45.
    _friendsContainer = SocialStyle::listView(
        {10, 10, w - 20, h - 60}, {cellWidth, FriendItemView::kHeight}, kReuseIdentifier,
        [cellWidth] { return FriendItemView::initWithFrame({0, 0, cellWidth, FriendItemView::kHeight}); },
        std::static_pointer_cast<FriendsView>(shared_from_this()));
    _friendListView->addSubview(_friendsContainer);

    _btnDeleteMode = SocialStyle::stripButton({18, h - 45}, platform::Owner::of(shared_from_this()),
                                              [this](platform::Control&) { enterDeleteMode(); }, SocialStyle::text("deleteFriend"),
                                              "update_clear_btn", "update_clear_btn_sel", SocialStyle::deleteStroke());
    SocialStyle::styleTitle(*_btnDeleteMode, UiEdition::font(12), SocialStyle::deleteStroke());
    _friendListView->addSubview(_btnDeleteMode);
    _btnAddFriend = bottomButton({130, h - 45}, "addFriendLabel", &FriendsView::btnSwitchAddFriendClick);
    _friendListView->addSubview(_btnAddFriend);
    addSubview(_friendListView);
}

void FriendsView::buildAddFriendView()
{
    float w = bounds().size.width, h = bounds().size.height;
    auto owner = platform::Owner::of(shared_from_this());
    _addFriendView = std::make_shared<platform::View>(bounds());
    _addFriendView->addSubview(CreateLable::CreateSimpleLable({10, 16, 220, 13}, platform::Color::black(), 14,
                                                              SocialStyle::text("enterIDLabel"), false, platform::TextAlignment::Left));
    // The number pad limits typing to digits; the delegate set below also caps the length through
    // shouldChangeCharacters.
    _txtId = std::make_shared<platform::TextField>(platform::Rect{10, 38, 133, 25});
    _txtId->setBackgroundColor(platform::Color::white());
    _txtId->setCornerRadius(6);
    _txtId->setTextAlignment(platform::TextAlignment::Center);
    _txtId->setFont(UiEdition::font(14));
    _txtId->keyboardType = platform::TextField::KeyboardType::NumberPad;
    _txtId->delegate = std::static_pointer_cast<FriendsView>(shared_from_this());
    _addFriendView->addSubview(_txtId);

    _btnAdd = CreateButton::popButton({w - 91, 36}, owner, [this](platform::Control&) { btnAddFriendClick(); },
                                      SocialStyle::text("addToFriendLabel"));
    // As with the invite row, the spinner takes the button's frame from before the 0.8 scale.
    platform::Rect unscaled = _btnAdd->frame();
    _btnAdd->setTransform(platform::AffineTransform::scale(0.8f, 0.8f));
    _addFriendView->addSubview(_btnAdd);
    _addWaitingView = CircleWaitingView::initWithFrame(unscaled);
    _addWaitingView->setHidden(true);
    _addFriendView->addSubview(_addWaitingView);
    _lblAddResult = CreateLable::CreateSimpleLable({10, 66, 220, 13}, platform::Color::rgb(160, 28, 17), 14, "", false,
                                                   platform::TextAlignment::Left);
    _lblAddResult->setHidden(true);
    _addFriendView->addSubview(_lblAddResult);
    _addFriendView->addSubview(SocialStyle::separator(w, 82));
    _addFriendView->addSubview(CreateLable::CreateSimpleLable({10, 92, 220, 13}, platform::Color::black(), 14,
                                                              SocialStyle::text("recmmendTitle"), false, platform::TextAlignment::Left));
    _recommendContainer = std::make_shared<platform::ScrollView>(platform::Rect{10, 107, w - 20, 145});
    _recommendContainer->showsHorizontalScrollIndicator = false;
    _recommendContainer->showsVerticalScrollIndicator = false;
    _addFriendView->addSubview(_recommendContainer);
    auto back = CreateButton::popButtonWithFrame({(w - 90) / 2, h - 45, 90, 35}, owner, [this](platform::Control&) { btnReturnClick(); },
                                                 SocialStyle::text("returnLabel"));
    SocialStyle::styleTitle(*back, UiEdition::font(12));
    _addFriendView->addSubview(back);
    // Runs only when the page is built, so recommended players are requested once per view.
    loadRecommendUsers();
}

void FriendsView::loadRecommendUsers()
{
    // The spinner fills the scroll view until a reply arrives. A reply with no vector returns
    // before removing it, so it stays in place.
    auto spinner = CircleWaitingView::initWithFrame(_recommendContainer->bounds());
    _recommendContainer->addSubview(spinner);
    std::weak_ptr<FriendsView> weak = std::static_pointer_cast<FriendsView>(shared_from_this());
    BHAccountClient::shareInstance()->listRecommendUsers([weak, spinner](std::optional<std::vector<std::shared_ptr<BHUser>>> users) {
        auto self = weak.lock();
        if (!self || !users) return;
        spinner->removeFromSuperview();
        // Rows are stacked with a separator under each. With 47-point rows and a 1-point
        // separator, three players give a content height of 3 * 48 = 144. The content width equals
        // the view's width, so the list only scrolls vertically.
        float y = 0;
        for (const auto& user : *users) {
            auto row = std::make_shared<FriendInvitationItem>(platform::Rect{{0, y}, FriendInvitationItem::kSize});
            row->setupWithUser(user);
            self->_recommendContainer->addSubview(row);
            y += FriendInvitationItem::kSize.height;
            auto line = SocialStyle::separator(self->_recommendContainer->bounds().size.width, y);
            self->_recommendContainer->addSubview(line);
            y += line->bounds().size.height;
        }
        self->_recommendContainer->setContentSize({self->_recommendContainer->bounds().size.width, y});
    });
}

void FriendsView::fillFriendList()
{
    if (_friendsContainer) _friendsContainer->reloadData();
}

void FriendsView::switchNoFriendView()
{
    if (_noFriendView) _noFriendView->setHidden(false);
    // The add page is removed, not hidden; switchAddFriendView adds it back on top.
    if (_addFriendView) _addFriendView->removeFromSuperview();
    if (_friendListView) _friendListView->setHidden(true);
}

void FriendsView::switchFriendView()
{
    if (_noFriendView) _noFriendView->setHidden(true);
    if (_addFriendView) _addFriendView->removeFromSuperview();
    if (_friendListView) _friendListView->setHidden(false);
    fillFriendList();
}

void FriendsView::switchAddFriendView()
{
    if (!_addFriendView) buildAddFriendView();
    addSubview(_addFriendView);
    if (_noFriendView) _noFriendView->setHidden(true);
    if (_friendListView) _friendListView->setHidden(true);
}

// Hiding the page also dismisses the keyboard of the id field.
void FriendsView::setHidden(bool hidden)
{
    AccountInfoBaseView::setHidden(hidden);
    if (hidden && _txtId) _txtId->resignFirstResponder();
}

int FriendsView::numberOfItems(platform::CollectionView&, int) { return static_cast<int>(BHAccountClient::shareInstance()->friends().size()); }

std::shared_ptr<platform::CollectionViewCell> FriendsView::cellForItem(platform::CollectionView& view, platform::IndexPath indexPath)
{
    auto cell = std::dynamic_pointer_cast<FriendItemView>(view.dequeueReusableCell(kReuseIdentifier, indexPath));
    const auto& friends = BHAccountClient::shareInstance()->friends();
    // A null cell, or an index beyond a list that shrank since it was counted, returns the cell
    // without setting it up.
    if (!cell || indexPath.item >= static_cast<int>(friends.size())) return cell;
    cell->delegate = std::static_pointer_cast<FriendsView>(shared_from_this());
    cell->setupWithFriend(friends[indexPath.item], _isDeleteMode);
    return cell;
}

std::optional<platform::Size> FriendsView::sizeForItem(platform::CollectionView& view, platform::IndexPath)
{
    return platform::Size{view.bounds().size.width, FriendItemView::kHeight};
}

bool FriendsView::shouldChangeCharacters(platform::TextField& field, const std::string& replacement)
{
    // The text as it will be after the edit, counted in characters (a UTF-8 byte that does not
    // continue a character starts one).
    const std::string after = field.text() + replacement;
    // The replacement is treated as added at the end. Typing "6" after "12345" counts 6
    // characters, and the edit is allowed if that is within kMaxIdLength. A deletion arrives as an
    // empty replacement and passes whenever the current text fits.
    const auto characters = std::count_if(after.begin(), after.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
    // An edit containing a newline is always allowed, whatever the length.
    return size_t(characters) <= kMaxIdLength || replacement.find('\n') != std::string::npos;
}

void FriendsView::enterDeleteMode()
{
    SocialStyle::playClick();
    // The same button toggles the mode and its label changes between the delete and done texts.
    _isDeleteMode = !_isDeleteMode;
    _btnDeleteMode->setButtonText(SocialStyle::text(_isDeleteMode ? "completedLabel" : "deleteFriend"));
    // Only visible cells animate; cells that scroll into view later take the mode from
    // cellForItem.
    for (auto& cell : _friendsContainer->visibleCells()) {
        auto friendCell = std::dynamic_pointer_cast<FriendItemView>(cell);
        if (!friendCell) continue;
        if (_isDeleteMode) friendCell->switchToDeleteMode();
        else friendCell->switchToNormalMode();
    }
    // Adding friends is disabled and dimmed while delete mode is on.
    _btnAddFriend->setEnabled(!_isDeleteMode);
    _btnAddFriend->setAlpha(_isDeleteMode ? 0.5f : 1);
}

void FriendsView::onRequest(FriendItemView& cell)
{
    auto friendRow = cell.friendInfo;
    if (!friendRow) return;
    // Setting kRequesting before the call makes refreshState show the spinner. The reply leaves
    // requireState alone, so the redraw afterwards shows whatever state the record holds by then.
    friendRow->requireState = BHFriend::kRequesting;
    cell.refreshState();
    std::weak_ptr<FriendItemView> weakCell = std::static_pointer_cast<FriendItemView>(cell.shared_from_this());
    BHAccountClient::shareInstance()->requestItem(friendRow, [weakCell](bool ok) {
        if (!ok) {
            auto me = BHAccountClient::shareInstance()->me();
            // A failure is reported as no remaining request chances when the player's request
            // count is below 1, and as a general failure otherwise.
            SocialStyle::showSure(me && me->request < 1 ? "noRequestChance" : "failToRequest");
        }
        if (auto shown = weakCell.lock()) shown->refreshState();
    });
}

void FriendsView::onDelete(FriendItemView& cell)
{
    auto friendRow = cell.friendInfo;
    if (!friendRow || !friendRow->user) return;
    std::weak_ptr<FriendsView> weak = std::static_pointer_cast<FriendsView>(shared_from_this());
    std::weak_ptr<FriendItemView> weakCell = std::static_pointer_cast<FriendItemView>(cell.shared_from_this());
    PopMsgView::initPopWithData(SocialStyle::text("confirmToDeleteFriend"))->showView([weak, weakCell, friendRow](int answer) {
        // Only the sure answer deletes the friend; any other answer leaves everything unchanged.
        if (answer != PopMsgView::kAnswerSure) return;
        // A deleteState of 2 makes the cell show its spinner while the request runs.
        friendRow->deleteState = 2;
        if (auto shown = weakCell.lock()) shown->refreshState();
        BHAccountClient::shareInstance()->deleteFriend(friendRow->user->userId, [weak, weakCell, friendRow](bool ok) {
            if (!ok) SocialStyle::showSure("failToDeleteFriend");
            // The pending state is cleared on both outcomes. The list is then refilled, or the
            // no-friend page is shown if the list is now empty.
            friendRow->deleteState = 0;
            if (auto shown = weakCell.lock()) shown->refreshState();
            auto self = weak.lock();
            if (!self) return;
            if (hasFriends()) self->fillFriendList();
            else self->switchNoFriendView();
        });
    });
}

void FriendsView::showAddResult(const std::string& key)
{
    _lblAddResult->setText(SocialStyle::text(key));
    _lblAddResult->setHidden(false);
}

void FriendsView::btnAddFriendClick()
{
    _txtId->resignFirstResponder();
    SocialStyle::playClick();
    int32_t id = integerValue(_txtId->text());
    // Empty text, text that does not start with a number, and zero or negative ids all end here
    // with the invalid-id message.
    if (id <= 0) return showAddResult("invalidIdLabel");
    auto me = BHAccountClient::shareInstance()->me();
    if (me && id == me->userId) return showAddResult("cantAddSelf");
    // The button gives way to the spinner, and any earlier result line is hidden while the request
    // runs.
    _btnAdd->setHidden(true);
    _addWaitingView->setHidden(false);
    _lblAddResult->setHidden(true);
    std::weak_ptr<FriendsView> weak = std::static_pointer_cast<FriendsView>(shared_from_this());
    // Shared by every outcome of the query and invite chain. It brings the button back, hides the
    // spinner and shows the result, unless the view has been released.
    auto finish = [weak](const std::string& key) {
        auto self = weak.lock();
        if (!self) return;
        self->_btnAdd->setHidden(false);
        self->_addWaitingView->setHidden(true);
        self->showAddResult(key);
    };
    BHAccountClient::shareInstance()->queryUser(id, [finish](std::shared_ptr<BHUser> user) {
        // A reply without a usable record (id 0) names nobody to invite.
        if (!user || user->userId < 1) return finish("userNoFound");
        // The invite uses the id returned by the server, and its outcome picks either the sent
        // message or the error message.
        BHAccountClient::shareInstance()->inviteFriend(user->userId, [finish](bool ok) { finish(ok ? "requestSend" : "addFriendError"); });
    });
}

void FriendsView::btnSwitchAddFriendClick()
{
    SocialStyle::playClick();
    switchAddFriendView();
}

void FriendsView::btnReturnClick()
{
    SocialStyle::playClick();
    // Going back picks the list or the no-friend page from the current friend list, and either
    // choice removes the add page.
    showListOrNoFriend();
}
