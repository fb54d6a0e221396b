#pragma once

#include <string>

// Login and list events of the account client; every operation is optional (does nothing here).
class BHAccountDelegate {
public:
    virtual ~BHAccountDelegate() = default;
    virtual void loginComplete() {}
    virtual void checkinfoLoaded() {}
    virtual void friendsLoaded() {}
    virtual void messagesLoaded() {}
    virtual void friendsChanged() {}
    virtual void loginError() {}
    virtual void noticeLoaded() {}
    virtual void dailyQuestLoaded() {}
};

// Shows one grant message to the player.
class AccountPopMsgDelegate {
public:
    virtual ~AccountPopMsgDelegate() = default;
    virtual void showMsg(const std::string& message) = 0;
};
