/*
 * Runs the account popup: a framed root with a title plate, a vertical tab switch beside it, and
 * five pages that are made only the first time their tab is chosen. Pages get their data from
 * BHAccountClient; this popup is the client's delegate while shown and passes each loaded callback
 * on to the page concerned, if that page exists. A static weak pointer records the popup on
 * screen; showView sets it and removeFromSuperview clears it. initUI must run before showView,
 * which reads _switch.
 */
#include "screens/social/account/AccountPopView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/world/quest/DailyQuest.h"
#include "net/BHAccountClient.h"
#include "net/entities/BHMessage.h"
#include "net/entities/BHNotice.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Touch.h"
#include "screens/social/SocialStyle.h"
#include "screens/social/account/QuestSwitch.h"
#include "screens/social/daily/DailyQuestView.h"
#include "screens/social/friends/FriendsView.h"
#include "screens/social/me/MyInfo.h"
#include "screens/social/messages/MessageView.h"
#include "screens/social/notice/NoticeView.h"

#include <algorithm>

POPUP_CLASS_REGISTER(AccountPopView);

namespace {
// Image names and title key of one tab.
struct TabInfo {
    const char* image;
    const char* selectedImage;
    const char* titleKey;  // nullptr: the literal title below
};
// Entry i belongs to the switch's button i, which switchButtonTouch also hands to pageOf, so this
// order has to follow TabMe, TabFriends, TabMessages, TabDaily and TabNotice.
constexpr TabInfo kTabs[] = {{"account_me", "account_me1", "myAccountLabel"},
                             {"account_friend", "account_friend1", "myFriendsLabel"},
                             {"account_msg", "account_msg1", "myMessagesLabel"},
                             {"account_daily", "account_daily1", nullptr},
                             {"account_notice", "account_notice1", "noticeLabel"}};
// Must equal the number of entries in kTabs; tabTitle and the loops below index kTabs with it.
constexpr int kTabCount = 5;

// A weak pointer, so the record never keeps a closed popup alive; lock() returns null once it is
// gone.
std::weak_ptr<AccountPopView>& currentPopup()
{
    static std::weak_ptr<AccountPopView> popup;
    return popup;
}

// The daily tab has no key in the table and always uses "dailyQuestTitle".
std::string tabTitle(int index) { return SocialStyle::text(kTabs[index].titleKey ? kTabs[index].titleKey : "dailyQuestTitle"); }

bool hasOpenMessage()
{
    const auto& messages = BHAccountClient::shareInstance()->messages();
    // Null entries are skipped; any message whose state is 0 turns on the messages badge.
    return std::any_of(messages.begin(), messages.end(), [](const auto& message) { return message && message->state == 0; });
}

bool hasClaimableQuest()
{
    const auto& quests = BHAccountClient::shareInstance()->dailyQuests();
    // A quest counts when it is completed and its reward has not been taken.
    return std::any_of(quests.begin(), quests.end(), [](const auto& quest) { return quest && quest->isCompleted() && !quest->hasReward; });
}
}  // namespace

std::shared_ptr<AccountPopView> AccountPopView::current() { return currentPopup().lock(); }

void AccountPopView::initUI()
{
    PopViewBase::initUI();
    setIsTouchClose(false);
    platform::Size screen = bounds().size;
    // The root is centred on the screen and then shifted 5 points right; on a 480-wide screen with
    // a 400-wide root it starts at x 45.
    _root = std::make_shared<platform::View>(platform::Rect{(screen.width - kRootSize.width) / 2 + 5,
                                                            (screen.height - kRootSize.height) / 2, kRootSize.width, kRootSize.height});
    auto background = std::make_shared<platform::ImageView>(_root->bounds());
    background->setImage(ImageService::loadStretchable("ach_list_bg", 30, 50));
    _root->addSubview(background);

    auto plate = SocialStyle::imageAt("update_top_title", {0, 9});
    plate->setFrame({(kRootSize.width - plate->bounds().size.width) / 2, 9, plate->bounds().size.width, plate->bounds().size.height});
    _lblTitle = std::make_shared<platform::Label>(platform::Rect{plate->frame().x() + 5, 9, 74, 22});
    _lblTitle->setTextColor(platform::Color::white());
    _lblTitle->setTextAlignment(platform::TextAlignment::Center);
    // One size for every tab's title, so the longest of them fits the plate too.
    float size = 14;
    // Each title is fitted to the 74-point plate at most 14 points, and the smallest result is
    // kept, so switching tabs never changes the font.
    for (int tab = 0; tab < kTabCount; ++tab) size = std::min(size, TextMeasure::getSimpleFontFixSize(tabTitle(tab), 74, 14));
    _lblTitle->setFont(UiEdition::font(size, size - 1));
    _root->addSubview(plate);
    _root->addSubview(_lblTitle);
    auto owner = platform::Owner::of(shared_from_this());
    _root->addSubview(CreateButton::bgButton({kRootSize.width - 35, 3, 26, 27}, owner, [this](platform::Control&) { btnCloseClick(); },
                                             "pop_btn_close", "", ""));
    addSubview(_root);

    TopSwitch::Images images, selected;
    for (const TabInfo& tab : kTabs) {
        images.push_back(SocialStyle::image(tab.image));
        selected.push_back(SocialStyle::image(tab.selectedImage));
    }
    platform::Rect root = _root->frame();
    // The switch hangs 25 points left of the root and starts 50 points below its top.
    _switch = TopSwitch::initWithDicData<QuestSwitch>({root.x() - 25, root.y() + 50, 30, root.height()}, {}, 0, 0, images, selected,
                                                      images, selected);
    _switch->setDelegate(std::static_pointer_cast<AccountPopView>(shared_from_this()));
    addSubview(_switch);
    // Calls the handler directly so the Me tab's title and page appear before anything is touched.
    switchButtonTouch(_switch.get(), TabMe);
}

void AccountPopView::showView()
{
    PopViewBase::showView();
    auto self = std::static_pointer_cast<AccountPopView>(shared_from_this());
    // Recorded here rather than in initUI, so current() finds the popup only once it is shown.
    currentPopup() = self;
    isNeedToShowNew();
    BHAccountClient::shareInstance()->setDelegate(self);
    std::weak_ptr<AccountPopView> weak = self;
    // Going to the background closes the popup without animation; the weak capture keeps the
    // observer from holding the popup alive.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(self), platform::Application::kDidEnterBackground,
                                                              [weak](const platform::Notification&) {
                                                                  if (auto popup = weak.lock()) popup->closeWithoutAnimal();
                                                              });
    // The result arrives through dailyQuestLoaded, which only fills the daily page if it has been
    // made.
    BHAccountClient::shareInstance()->loadDailyQuest();
}

void AccountPopView::removeFromSuperview()
{
    // Holds a reference, because the base removal may drop the last owner while the rest of this
    // method still runs.
    auto self = shared_from_this();
    PopViewBase::removeFromSuperview();
    // The record is cleared only when it still points here, so a newer popup that registered since
    // stays current.
    if (currentPopup().lock().get() == this) currentPopup().reset();
    BHAccountClient::shareInstance()->setDelegate({});
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void AccountPopView::btnCloseClick()
{
    SocialStyle::playClick();
    closeWithAnimal();
}

std::shared_ptr<platform::View> AccountPopView::pageOf(int index) const
{
    switch (index) {
    case TabMe: return _myInfoView;
    case TabFriends: return _friendsView;
    case TabMessages: return _messageView;
    case TabDaily: return _questView;
    case TabNotice: return _noticeView;
    default: return nullptr;
    }
}

// Indices outside the five tabs are ignored.
void AccountPopView::switchButtonTouch(TopSwitch*, long index)
{
    if (index < 0 || index >= kTabCount) return;
    int tab = static_cast<int>(index);
    _lblTitle->setText(tabTitle(tab));
    // Opening the messages, daily or notice tab clears its badge; the first two tabs keep theirs.
    if (tab >= TabMessages) _switch->removeNewIcon(tab);
    for (int other = 0; other < kTabCount; ++other)
        if (auto page = pageOf(other); page && other != tab) page->setHidden(true);
    if (auto page = pageOf(tab)) {
        page->setHidden(false);
        // A revisited daily page is reloaded each time it is shown; the others keep their content.
        if (tab == TabDaily) _questView->reload();
        return;
    }
    createPage(tab);
}

// The page is built in its waiting state, and the first matching case below decides what replaces
// it. For Me, Friends and Messages, content is filled at once only if the login fetch has arrived.
// The notice page shows the notice, or its empty state once loading is done. A server error shows
// the error view, and the daily page starts its load. In any other case the page waits for the
// matching loaded callback.
void AccountPopView::createPage(int tab)
{
    auto account = BHAccountClient::shareInstance();
    bool serverError = account->loadState() == BHAccountClient::serverError;
    // The login's one fetch brings the check-in state, the friends and the messages together.
    bool fetched = account->checkInfo() != nullptr;
    std::shared_ptr<AccountInfoBaseView> page;
    std::function<void()> setup;
    switch (tab) {
    case TabMe:
        page = _myInfoView = AccountInfoBaseView::create<MyInfo>(pageFrame());
        setup = [this] { _myInfoView->setup(); };
        break;
    case TabFriends:
        page = _friendsView = AccountInfoBaseView::create<FriendsView>(pageFrame());
        setup = [this] { _friendsView->setup(); };
        break;
    case TabMessages:
        page = _messageView = AccountInfoBaseView::create<MessageView>(pageFrame());
        setup = [this] { _messageView->setup(); };
        break;
    case TabDaily: page = _questView = AccountInfoBaseView::create<DailyQuestView>(pageFrame()); break;
    default: page = _noticeView = AccountInfoBaseView::create<NoticeView>(pageFrame()); break;
    }
    auto notice = account->notice();
    if (setup && fetched) {
        setup();
    } else if (tab == TabNotice && notice) {
        // Showing the notice marks it read, so isNeedToShowNew no longer badges it.
        notice->setHasRead(true);
        _noticeView->setupWithNotice(notice);
    } else if (tab == TabNotice && account->loadState() == BHAccountClient::loaded) {
        _noticeView->switchNoNotice();
    } else if (serverError) {
        page->switchError();
    } else if (tab == TabDaily) {
        account->loadDailyQuest();
    }
    // Pages go into the root, so they move with the framed window and stay within its area.
    _root->addSubview(page);
}

// Only turns badges on; clearing them is left to switchButtonTouch.
void AccountPopView::isNeedToShowNew()
{
    if (hasOpenMessage()) _switch->showNewIcon(TabMessages);
    if (auto notice = BHAccountClient::shareInstance()->notice(); notice && !notice->hasRead()) _switch->showNewIcon(TabNotice);
    if (hasClaimableQuest()) _switch->showNewIcon(TabDaily);
}

// The loaded callbacks update only pages already made; a page made later reads the loaded data
// itself in createPage.
void AccountPopView::checkinfoLoaded()
{
    if (_myInfoView) _myInfoView->setup();
}

void AccountPopView::friendsLoaded()
{
    if (_friendsView) _friendsView->setup();
}

void AccountPopView::messagesLoaded()
{
    if (!_messageView) return;
    _messageView->setup();
    // Rechecks badges after loading, since new unread messages may have arrived.
    isNeedToShowNew();
}

void AccountPopView::friendsChanged()
{
    if (_friendsView) _friendsView->fillFriendList();
}

void AccountPopView::dailyQuestLoaded()
{
    if (_questView) _questView->setup();
}

void AccountPopView::noticeLoaded()
{
    if (!_noticeView) return;
    if (auto notice = BHAccountClient::shareInstance()->notice()) _noticeView->setupWithNotice(notice);
    else _noticeView->switchNoNotice();
}

void AccountPopView::loginError()
{
    closeWithAnimal();
    // An idle client means no login was attempted, which picks the message asking to log in first
    // rather than the server error.
    bool idle = BHAccountClient::shareInstance()->loadState() == BHAccountClient::idle;
    PopMsgView::initWithSure(SocialStyle::text(idle ? "loginGameCenterFirst" : "serverError"))->showView();
}

void AccountPopView::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    // Keeps the popup alive, since the base handler or the close below may remove it.
    auto self = shared_from_this();
    PopViewBase::touchesEnded(touches, event);
    if (touches.empty()) return;
    float y = touches.front()->locationInView(this).y;
    platform::Rect root = _root->frame();
    // Only a touch above or below the root closes the popup; a touch beside it, for example on the
    // tab switch, does not.
    if (y < root.y() || y > root.maxY()) closeWithAnimal();
}

void AccountPopView::navigateToAddFriend()
{
    _switch->setSelectIndex(TabFriends);
    // If the friends page has not been made yet, only the selection changes here.
    if (_friendsView) _friendsView->switchAddFriendView();
}
