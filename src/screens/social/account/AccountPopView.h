#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/topbar/TopSwitchDelegate.h"
#include "net/BHAccountDelegate.h"

#include <memory>

class DailyQuestView;
class FriendsView;
class MessageView;
class MyInfo;
class NoticeView;
class QuestSwitch;
namespace platform {
class Label;
}

// The player's window on the game server: five pages (me, friends, messages, daily quests, notice)
// behind a column of tabs, each page made when its tab is first chosen, badges on tabs with news,
// and the account client's loads and errors followed while the popup is shown.
class AccountPopView : public PopViewBase, public TopSwitchDelegate, public BHAccountDelegate {
public:
    enum Tab { TabMe = 0, TabFriends = 1, TabMessages = 2, TabDaily = 3, TabNotice = 4 };
    static constexpr platform::Size kRootSize{252, 348};
    static platform::Rect pageFrame() { return {6, 38, 240, 303}; }

    // The account popup now on screen, or nil.
    static std::shared_ptr<AccountPopView> current();

    void initUI() override;
    void showView() override;
    void removeFromSuperview() override;
    void btnCloseClick();
    void switchButtonTouch(TopSwitch* topSwitch, long index) override;
    void isNeedToShowNew();
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;
    void navigateToAddFriend();

    void checkinfoLoaded() override;
    void friendsLoaded() override;
    void messagesLoaded() override;
    void friendsChanged() override;
    void loginError() override;
    void noticeLoaded() override;
    void dailyQuestLoaded() override;

    const std::shared_ptr<platform::View>& root() const { return _root; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return _lblTitle; }
    const std::shared_ptr<QuestSwitch>& tabs() const { return _switch; }
    const std::shared_ptr<MyInfo>& myInfoView() const { return _myInfoView; }
    const std::shared_ptr<FriendsView>& friendsView() const { return _friendsView; }
    const std::shared_ptr<MessageView>& messageView() const { return _messageView; }
    const std::shared_ptr<DailyQuestView>& questView() const { return _questView; }
    const std::shared_ptr<NoticeView>& noticeView() const { return _noticeView; }

private:
    std::shared_ptr<platform::View> pageOf(int index) const;
    void createPage(int index);

    std::shared_ptr<platform::View> _root;
    std::shared_ptr<platform::Label> _lblTitle;
    std::shared_ptr<QuestSwitch> _switch;
    std::shared_ptr<MyInfo> _myInfoView;
    std::shared_ptr<FriendsView> _friendsView;
    std::shared_ptr<MessageView> _messageView;
    std::shared_ptr<DailyQuestView> _questView;
    std::shared_ptr<NoticeView> _noticeView;
};
