#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/BHAccountDelegate.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/FormatArg.h"
#include "platform/foundation/Notification.h"

class BHCheckInfo;
class DailyQuest;
class BHFriend;
class BHHead;
class BHMessage;
class BHMonster;
class BHNotice;
class BHRank;
class BHUser;

// The player's account on the game server: login with the game-centre identity, the lists loaded
// with it, uploads on game events, and the requests of the account screens. "user_id" in the
// arguments is the only identity the server gets. Every request that needs a user refuses at once
// while nobody is logged in. Grants from the server are range-checked, credited and saved at once.
class BHAccountClient : public std::enable_shared_from_this<BHAccountClient> {
public:
    enum LoadState : int64_t { idle = 0, loggingIn = 1, loaded = 2, serverError = 3, ownerMismatch = 4, noPlayer = 5 };
    using BoolHandler = std::function<void(bool)>;

    static std::shared_ptr<BHAccountClient> shareInstance();
    void didCreate();

    int64_t loadState() const { return loadState_; }
    const std::shared_ptr<BHUser>& me() const { return me_; }
    const std::shared_ptr<BHCheckInfo>& checkInfo() const { return checkInfo_; }
    const std::vector<std::shared_ptr<BHFriend>>& friends() const { return friends_; }
    const std::vector<std::shared_ptr<BHMessage>>& messages() const { return messages_; }
    const std::shared_ptr<BHNotice>& notice() const { return notice_; }
    std::string owner() const;
    std::string ownerNickName() const;
    void setDelegate(std::weak_ptr<BHAccountDelegate> delegate) { delegate_ = std::move(delegate); }
    void setMsgDelegate(std::weak_ptr<AccountPopMsgDelegate> delegate) { msgDelegate_ = std::move(delegate); }

    // Login and logout.
    void login();
    void loginServer();
    void authorizePlayer();
    void loginServer(std::function<void(bool, std::shared_ptr<BHUser>)> handler);
    void fetchAllInfo(BoolHandler handler);
    void loadNotice(std::function<void(std::shared_ptr<BHNotice>)> handler);
    void logout();
    void clear();
    void disableGameCenter(int64_t state);
    void authorizeGC();
    void onLevelup(const platform::Notification& notification);
    void onUploadMonsterData(const platform::Notification& notification);
    void onClearMonster(const platform::Notification& notification);

    // Friends and messages.
    void queryUser(int32_t userId, std::function<void(std::shared_ptr<BHUser>)> handler);
    void inviteFriend(int32_t userId, BoolHandler handler);
    void listRecommendUsers(std::function<void(std::optional<std::vector<std::shared_ptr<BHUser>>>)> handler);
    void requestItem(const std::shared_ptr<BHFriend>& friendRow, BoolHandler handler);
    void deleteFriend(int32_t userId, BoolHandler handler);
    bool hasFriend(int32_t userId) const;
    void acceptMessage(const std::shared_ptr<BHMessage>& message, BoolHandler handler);
    void rejectMessage(const std::shared_ptr<BHMessage>& message, BoolHandler handler);
    void loadFrinds(BoolHandler handler);
    void loadMessages(BoolHandler handler);
    void mergeFriends(BoolHandler handler);

    // Friends' monsters, ranks and heads.
    using MonstersHandler = std::function<void(std::optional<std::vector<std::shared_ptr<BHMonster>>>)>;
    using RanksHandler = std::function<void(std::optional<std::vector<std::shared_ptr<BHRank>>>)>;
    void queryFriendsMonsters(MonstersHandler handler);
    void queryFriendsMonsters(int32_t max, MonstersHandler handler);
    void borrowMonster(int32_t friendId1, int32_t friendId2, int32_t friendId3);
    void thanksFriends(int32_t friendId1, int32_t friendId2, int32_t friendId3);
    void uploadRank(const std::shared_ptr<BHRank>& rank, BoolHandler handler);
    static Json uploadRankArguments(const BHRank& rank, const BHUser& me, int32_t level, const std::string& appVersion);
    void queryTop30Rank(RanksHandler handler);
    void queryTopRanks(int32_t count, RanksHandler handler);
    void queryMyRanks(RanksHandler handler);
    void queryMyRanks(int32_t count, RanksHandler handler);
    void getInfiniteVer(std::function<void(int32_t)> handler);
    void loadHeadList(std::function<void(std::optional<std::vector<std::shared_ptr<BHHead>>>)> handler);
    void setHead(const std::shared_ptr<BHHead>& head, BoolHandler handler);
    void setHead(const std::shared_ptr<BHHead>& head, bool updateCustomFlag, BoolHandler handler);
    bool unlockHead(const std::shared_ptr<BHHead>& head, BoolHandler handler);

    // Check-in, compensation and redeem codes.
    void addCompensation(const Json& grant, BoolHandler handler);
    static int32_t getIntFromStringArray(const std::vector<std::string>& list, size_t index);
    void compensate();
    void redeem(const std::string& code, BoolHandler handler);
    void checkin(BoolHandler handler);
    void getCheckInfo(BoolHandler handler);

    // Daily quests.
    const std::vector<std::shared_ptr<DailyQuest>>& dailyQuests() const { return dailyQuests_; }
    void loadDailyQuest();
    void uploadDailyProgress(int32_t dailyId, int32_t increasement);
    void rewardDailyQuest(const std::shared_ptr<DailyQuest>& quest, BoolHandler handler);

private:
    // Sends a method; the answer reaches `done` only while this client is alive.
    void send(const std::string& method, Json arg, std::function<void(const Json&, bool)> done = {});
    Json userArgs(Json more = Json::object()) const;
    std::shared_ptr<BHAccountDelegate> delegate() const { return delegate_.lock(); }
    void showMsg(const std::string& key, std::initializer_list<platform::FormatArg> args);
    // The message of the key for a count of things, in its singular or plural form.
    void showCountMsg(const std::string& key, int32_t count);
    void grantCards(const std::string& cards, BoolHandler handler);
    // Each credits an amount within its sane range and answers whether it did.
    bool grantExp(int32_t exp);
    bool grantCrystals(int32_t crystals);
    // Counts by position: heal, rebirth, group-heal and invincibility potions, soul, dust, keys.
    void grantItems(const std::string& counts, bool announce);

    int64_t loadState_ = idle;
    uint64_t session_ = 0;  // bumped by clear(): answers of an earlier login are dropped
    std::shared_ptr<BHUser> me_;
    std::shared_ptr<BHCheckInfo> checkInfo_;
    std::vector<std::shared_ptr<BHFriend>> friends_;
    std::vector<std::shared_ptr<BHMessage>> messages_;
    std::shared_ptr<BHNotice> notice_;
    std::vector<std::shared_ptr<DailyQuest>> dailyQuests_;
    std::weak_ptr<BHAccountDelegate> delegate_;
    std::weak_ptr<AccountPopMsgDelegate> msgDelegate_;
};
