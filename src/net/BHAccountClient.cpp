/*
 * Keeps the player's server account in step with the platform game-centre login. loginServer
 * installs an authentication handler, and once the player is authenticated, authorizePlayer binds
 * the save to that player and sends AUTHORIZE, then FETCHINFO. It reports each stage to the
 * delegate before posting NotifyAccountLoaded and starting compensation, notice and daily-quest
 * loads. A session counter, bumped by clear, makes replies from an earlier login drop out.
 * Observers upload level and monster changes while logged in, and logout runs when the game goes
 * to the background.
 */
#include "net/BHAccountClient.h"

#include "BaseFunction/AppDataHelper.h"
#include "BaseFunction/Extends.h"
#include "net/ApplicationNotifications.h"
#include "net/BHPlayerLink.h"
#include "net/NetService.h"
#include "net/ServerReply.h"
#include "net/entities/BHCheckInfo.h"
#include "net/entities/BHFriend.h"
#include "net/entities/BHMessage.h"
#include "net/entities/BHMonsterHead.h"
#include "net/entities/BHNotice.h"
#include "net/entities/BHUser.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/services/GameCentre.h"

std::shared_ptr<BHAccountClient> BHAccountClient::shareInstance() {
    return platform::SharedInstance<BHAccountClient>::get();
}

void BHAccountClient::didCreate() {
    loadState_ = idle;
    auto& center = platform::NotificationCenter::defaultCenter();
    auto owner = platform::Owner::of(shared_from_this());
    // Observers and network callbacks hold a weak pointer, so they never keep the client alive.
    std::weak_ptr<BHAccountClient> weak = weak_from_this();
    auto bind = [weak](void (BHAccountClient::*member)(const platform::Notification&)) {
        return [weak, member](const platform::Notification& n) {
            if (auto self = weak.lock()) ((*self).*member)(n);
        };
    };
    center.addObserver(owner, "NotifyUserChanaged", bind(&BHAccountClient::onLevelup));
    center.addObserver(owner, "NotifyMonsterDataChanaged", bind(&BHAccountClient::onUploadMonsterData));
    center.addObserver(owner, "NotifySlotClearChanaged", bind(&BHAccountClient::onClearMonster));
    center.addObserver(owner, UIApplicationDidEnterBackgroundNotification, [weak](const platform::Notification&) {
        if (auto self = weak.lock()) self->logout();
    });
}

std::string BHAccountClient::owner() const { return BHPlayerLink::shared().owner(); }

std::string BHAccountClient::ownerNickName() const { return BHPlayerLink::shared().ownerNickName(); }

void BHAccountClient::send(const std::string& method, Json arg, std::function<void(const Json&, bool)> done) {
    // Without a handler the request is fire-and-forget; with one, the handler is skipped if the
    // client is gone when the reply arrives.
    if (!done) return NetService::shareInstance()->loadRequestOfType(method, arg);
    std::weak_ptr<BHAccountClient> weak = weak_from_this();
    NetService::shareInstance()->loadRequestOfType(method, arg, [weak, done](const Json& result, bool ok) {
        if (weak.lock()) done(result, ok);
    });
}

Json BHAccountClient::userArgs(Json more) const {
    // Requests carry user_id 0 when no user is logged in.
    more["user_id"] = me_ ? me_->userId : 0;
    return more;
}

void BHAccountClient::login() { loginServer(); }

void BHAccountClient::loginServer() {
    // A second call while a login is running returns without replacing the handler.
    if (loadState_ == loggingIn) return;
    loadState_ = loggingIn;
    std::weak_ptr<BHAccountClient> weak = weak_from_this();
    platform::GameCentre::shared().setAuthenticateHandler([weak] {
        auto self = weak.lock();
        if (!self) return;
        // The handler can run again on later authentication changes, so it marks the state as
        // logging in each time.
        self->loadState_ = loggingIn;
        if (platform::GameCentre::shared().isAuthenticated()) return self->authorizePlayer();
        // When not authenticated, an already loaded user keeps the loaded state; otherwise the
        // state becomes noPlayer and the account is cleared.
        if (self->me_) {
            self->loadState_ = loaded;
        } else {
            self->disableGameCenter(noPlayer);
        }
    });
}

void BHAccountClient::authorizePlayer() {
    auto& centre = platform::GameCentre::shared();
    auto& link = BHPlayerLink::shared();
    std::string saveOwner = link.owner();
    // A save owned by another game-centre player stops here with ownerMismatch and clears the
    // account; an unowned save is claimed by the current player and alias.
    if (!saveOwner.empty() && saveOwner != centre.playerID()) return disableGameCenter(ownerMismatch);
    if (saveOwner.empty()) link.setOwner(centre.playerID(), centre.alias());
    // Already logged in, so no server round trip is made.
    if (me_) {
        loadState_ = loaded;
        return;
    }
    clear();
    // clear has just bumped session_, and both callbacks compare against this value. For example,
    // if session 4 is captured and a logout makes session_ 5, the late reply is ignored.
    uint64_t session = session_;
    loginServer([this, session](bool ok, std::shared_ptr<BHUser> user) {
        if (session != session_) return;
        if (!ok) {
            loadState_ = serverError;
            if (auto d = delegate()) d->loginError();
            return;
        }
        // The user is stored and loginComplete sent before the info fetch, so a fetch failure sets
        // serverError while me_ stays set.
        me_ = std::move(user);
        if (auto d = delegate()) d->loginComplete();
        fetchAllInfo([this, session](bool fetched) {
            if (session != session_) return;
            if (!fetched) {
                loadState_ = serverError;
                if (auto d = delegate()) d->loginError();
                return;
            }
            if (auto d = delegate()) {
                d->checkinfoLoaded();
                d->friendsLoaded();
                d->messagesLoaded();
            }
            // The state becomes loaded only after the delegate hears of check info, friends and
            // messages. A notice is requested only when none is loaded yet.
            loadState_ = loaded;
            platform::NotificationCenter::defaultCenter().post("NotifyAccountLoaded");
            compensate();
            if (!notice_) loadNotice({});
            loadDailyQuest();
        });
    });
}

void BHAccountClient::loginServer(std::function<void(bool, std::shared_ptr<BHUser>)> handler) {
    auto& centre = platform::GameCentre::shared();
    // An empty alias is sent as "NONAME", and the level is taken from the saved player.
    std::string alias = centre.alias().empty() ? "NONAME" : centre.alias();
    Json arg = {{"authorize_id", centre.playerID()}, {"nick_name", alias}, {"level", BHPlayerLink::shared().level()}};
    send("AUTHORIZE", arg, [handler](const Json& result, bool ok) {
        auto user = ok ? BHUser::parseFrom(ServerReply::member(result, "user")) : nullptr;
        // Success requires a reply that parses to a user id of at least 1; anything else gives
        // false and null.
        if (user && user->userId >= 1) return handler(true, user);
        handler(false, nullptr);
    });
}

void BHAccountClient::fetchAllInfo(BoolHandler handler) {
    // Without a logged-in user this fails at once, without a request.
    if (!me_) return handler(false);
    send("FETCHINFO", userArgs({{"device_id", AppDataHelper::getAppDeviceId()}}),
         [this, handler](const Json& result, bool ok) {
             if (!ok) return handler(false);
             checkInfo_ = BHCheckInfo::parseFrom(ServerReply::member(result, "check_info"));
             // On success the lists are replaced wholesale; on failure the previous check info,
             // friends and messages stay.
             friends_.clear();
             for (const auto& row : ServerReply::list(result, "friends")) friends_.push_back(BHFriend::parseFrom(row));
             messages_.clear();
             for (const auto& row : ServerReply::list(result, "messages")) messages_.push_back(BHMessage::parseFrom(row));
             handler(true);
         });
}

void BHAccountClient::loadNotice(std::function<void(std::shared_ptr<BHNotice>)> handler) {
    send("GETNOTICE1", {{"ver", 2}}, [this, handler](const Json& result, bool ok) {
        if (!ok) {
            if (handler) handler(nullptr);
            return;
        }
        const Json& notice = ServerReply::member(result, "result");
        // A reply without a result keeps the previous notice, and the handler receives that one,
        // which may be null.
        if (!ServerReply::isMissing(notice)) notice_ = BHNotice::parse(notice);
        if (handler) handler(notice_);
        if (auto d = delegate()) d->noticeLoaded();
        platform::NotificationCenter::defaultCenter().post("NotifyNoticeLoaded", shared_from_this());
    });
}

void BHAccountClient::logout() {
    loadState_ = idle;
    clear();
    platform::NotificationCenter::defaultCenter().post("NotifyAccountLogout");
}

void BHAccountClient::clear() {
    // Bumping the session invalidates pending login callbacks; callers set loadState_ themselves.
    ++session_;
    me_.reset();
    checkInfo_.reset();
    friends_.clear();
    messages_.clear();
}

void BHAccountClient::disableGameCenter(int64_t state) {
    loadState_ = state;
    clear();
}

void BHAccountClient::authorizeGC() {
    std::weak_ptr<BHAccountClient> weak = weak_from_this();
    // Replaces any handler set by loginServer; it only posts NotifyGameCenterLogin and does not
    // log in to the server.
    platform::GameCentre::shared().setAuthenticateHandler([weak] {
        auto self = weak.lock();
        if (self && platform::GameCentre::shared().isAuthenticated())
            platform::NotificationCenter::defaultCenter().post("NotifyGameCenterLogin", self);
    });
}

void BHAccountClient::onLevelup(const platform::Notification& notification) {
    // Only level changes are uploaded, and the level is read from the saved player rather than
    // from the notification.
    if (!me_ || ServerReply::text(notification.userInfo, "propertyName") != "level") return;
    send("UPLEVEL", userArgs({{"level", BHPlayerLink::shared().level()}}));
}

void BHAccountClient::onUploadMonsterData(const platform::Notification& notification) {
    if (!me_) return;
    const Json& data = ServerReply::member(notification.userInfo, "monsterData");
    // The upload is skipped for missing or empty monster data, but the avatar check below still
    // runs.
    if (data.is_object() && !data.empty()) {
        Json upload = data;
        upload["user_id"] = me_->userId;
        upload["crystal"] = BHPlayerLink::shared().crystals();
        upload["auto_head"] = false;
        send("UPMONSTER1", upload);
    }
    // Keep the avatar in step with the monsters it shows.
    auto head = std::dynamic_pointer_cast<BHMonsterHead>(me_->head());
    if (!head) return;
    auto& link = BHPlayerLink::shared();
    // With a custom head, the avatar is refreshed only when the changed monster is the one shown,
    // using the level from the data. Otherwise the avatar follows the top slot whenever its
    // monster or level differs.
    if (link.useCustomHead()) {
        if (head->monsterId == Extends::getIntValueForKey(data, "mon_id"))
            setHead(BHHead::parse(head->monsterId, Extends::getIntValueForKey(data, "mon_level")), false, {});
        return;
    }
    auto top = link.topSlot();
    if (top && (top->monsterId != head->monsterId || top->level != head->monsterLevel))
        setHead(BHHead::parse(top->monsterId, top->level), false, {});
}

void BHAccountClient::onClearMonster(const platform::Notification& notification) {
    if (!me_) return;
    // The deletion is sent for whatever mon_id the data carries; a custom head showing that
    // monster falls back to the default head.
    int32_t monsterId = Extends::getIntValueForKey(ServerReply::member(notification.userInfo, "monsterData"), "mon_id");
    send("DELMONSTER", userArgs({{"mon_id", monsterId}}));
    auto head = std::dynamic_pointer_cast<BHMonsterHead>(me_->head());
    if (BHPlayerLink::shared().useCustomHead() && head && head->monsterId == monsterId)
        setHead(BHHead::defaultHead(), {});
}
