// The account client's requests of the friends, messages, ranking and avatar screens.
#include "BaseFunction/Extends.h"
#include "net/BHAccountClient.h"
#include "net/BHPlayerLink.h"
#include "net/ServerReply.h"
#include "net/entities/BHFriend.h"
#include "net/entities/BHMessage.h"
#include "net/entities/BHMonster.h"
#include "net/entities/BHRank.h"
#include "net/entities/BHUser.h"
#include "net/entities/BHWebHead.h"
#include "platform/foundation/Log.h"
#include "platform/services/GameCentre.h"

namespace {

constexpr int32_t kMaxMessageCrystals = 100000;

bool positive(const Json& result, bool ok, const char* key) { return ok && Extends::getBoolValueForKey(result, key); }

template <class Entity>
std::vector<std::shared_ptr<Entity>> parseList(const Json& result, const char* key) {
    std::vector<std::shared_ptr<Entity>> list;
    for (const auto& row : ServerReply::list(result, key)) list.push_back(Entity::parseFrom(row));
    return list;
}

// The crystals a message carries: its number (types 4 and 5) or the first of its fields (type 6),
// only within a sane range.
int32_t messageCrystals(const std::string& data) {
    // find gives npos when there is no comma, and substr(0, npos) then keeps the whole text, so
    // "250,3" reads "250" and "40" reads "40".
    std::string first = data.substr(0, data.find(','));
    // The text is wrapped in a one-member JSON object so the shared Extends reader turns it into a
    // number.
    int32_t amount = Extends::getIntValueForKey(Json{{"n", first}}, "n");
    // Zero means nothing to credit: "250" yields 250, while "0", "-5" and "200000" all yield 0.
    return amount >= 1 && amount <= kMaxMessageCrystals ? amount : 0;
}

// Rankings come as one list in both ranking answers.
auto ranksAnswer(BHAccountClient::RanksHandler handler) {
    // The handler is copied into the answer so it outlives the call. A failed exchange answers
    // nullopt, and a successful one answers the parsed list, which may be empty.
    return [handler](const Json& result, bool ok) {
        if (!ok) return handler(std::nullopt);
        handler(parseList<BHRank>(result, "rankings"));
    };
}

}  // namespace

void BHAccountClient::queryUser(int32_t userId, std::function<void(std::shared_ptr<BHUser>)> handler) {
    // This needs no login: the id goes out as given, without userArgs, and a failed exchange hands
    // nullptr to the handler.
    send("QUERYUSER", {{"user_id", userId}}, [handler](const Json& result, bool ok) {
        handler(ok ? BHUser::parseFrom(ServerReply::member(result, "user")) : nullptr);
    });
}

void BHAccountClient::inviteFriend(int32_t userId, BoolHandler handler) {
    if (!me_) return handler(false);
    send("INVITE", userArgs({{"friend_id", userId}}),
         [handler](const Json& result, bool ok) { handler(positive(result, ok, "result")); });
}

void BHAccountClient::listRecommendUsers(std::function<void(std::optional<std::vector<std::shared_ptr<BHUser>>>)> handler) {
    if (!me_) return handler(std::nullopt);
    send("LISTRECOMMENDUSER", userArgs({{"level", BHPlayerLink::shared().level()}}),
         [handler](const Json& result, bool ok) {
             // A failed exchange answers an empty list here; nullopt comes only from the
             // not-logged-in refusal above.
             handler(ok ? parseList<BHUser>(result, "users") : std::vector<std::shared_ptr<BHUser>>{});
         });
}

void BHAccountClient::requestItem(const std::shared_ptr<BHFriend>& friendRow, BoolHandler handler) {
    // Nothing is sent when the player has no requests left (request below 1) or the row carries no
    // user, and the row goes back to requestable so the screen offers it again.
    if (!me_ || me_->request < 1 || !friendRow->user) {
        friendRow->requireState = BHFriend::kCanRequire;
        return handler(false);
    }
    // The row is marked as in flight before the answer arrives.
    friendRow->requireState = BHFriend::kRequesting;
    send("REQUESTITEM", userArgs({{"friend_id", friendRow->user->userId}}),
         [this, friendRow, handler](const Json& result, bool ok) {
             if (!ok) return handler(false);
             // A server "no" under "required" makes the row requestable again.
             if (!positive(result, ok, "required")) {
                 friendRow->requireState = BHFriend::kCanRequire;
                 return handler(false);
             }
             // The local request count drops only after the server confirms. me_ is checked again
             // because it may be empty by the time the answer arrives.
             if (me_) me_->request -= 1;
             friendRow->requireState = BHFriend::kCannotRequire;
             handler(true);
         });
}

void BHAccountClient::deleteFriend(int32_t userId, BoolHandler handler) {
    if (!me_) return handler(false);
    // userId is captured by value so the local list can be pruned once the server agrees.
    send("DELETEFRIEND", userArgs({{"friend_id", userId}}), [this, userId, handler](const Json& result, bool ok) {
        if (!positive(result, ok, "result")) return handler(false);
        // Rows without a user never match, and only the first matching row is removed.
        auto found = std::find_if(friends_.begin(), friends_.end(),
                                  [&](const auto& row) { return row->user && row->user->userId == userId; });
        if (found != friends_.end()) friends_.erase(found);
        if (auto d = delegate()) d->friendsChanged();
        handler(true);
    });
}

bool BHAccountClient::hasFriend(int32_t userId) const {
    // Only the locally held list is scanned, so the answer reflects the last loadFrinds and later
    // local edits, not the server.
    return std::any_of(friends_.begin(), friends_.end(),
                       [&](const auto& row) { return row->user && row->user->userId == userId; });
}

void BHAccountClient::acceptMessage(const std::shared_ptr<BHMessage>& message, BoolHandler handler) {
    if (!me_) return handler(false);
    // A message without a sender goes out with friend_id 0.
    int32_t senderId = message->fromUser ? message->fromUser->userId : 0;
    Json arg = userArgs({{"message_id", message->messageId}, {"friend_id", senderId}});
    // Type 1 accepts an invitation, type 2 answers the sender with GIVEITEM, and types 3 to 6
    // carry a gift that is credited on the device. Any other type is refused without a request.
    switch (message->messageType) {
        case 1:
            return send("ACCEPTINVITATION", arg, [this, message, handler](const Json& result, bool ok) {
                if (!positive(result, ok, "result")) return handler(false);
                // The sender is added locally only when not already listed, so accepting twice
                // adds no second row. The new row starts as requestable.
                if (message->fromUser && !hasFriend(message->fromUser->userId)) {
                    auto row = std::make_shared<BHFriend>();
                    row->user = message->fromUser;
                    row->requireState = BHFriend::kCanRequire;
                    friends_.push_back(row);
                    if (auto d = delegate()) d->friendsChanged();
                }
                // State 1 marks the message as handled; rejectMessage uses -1.
                message->state = 1;
                handler(true);
            });
        case 2:
            // Giving needs at least one grant left. The count is checked before sending and
            // lowered only on the server's yes under "gived".
            if (me_->grant < 1) return handler(false);
            return send("GIVEITEM", arg, [this, message, handler](const Json& result, bool ok) {
                if (!positive(result, ok, "gived")) return handler(false);
                if (me_) me_->grant -= 1;
                message->state = 1;
                handler(true);
            });
        case 3:
        case 4:
        case 5:
        case 6:
            // Gifts are first closed on the server through rejectMessage, and they are credited
            // only if that close succeeds. rejectMessage sets state -1, which this handler then
            // overwrites with 1.
            return rejectMessage(message, [message, handler](bool closed) {
                if (!closed) return handler(false);
                auto& link = BHPlayerLink::shared();
                // Type 3 gives one heal potion. Types 4 to 6 give the crystals read from the
                // message data, and nothing when that amount is out of range.
                if (message->messageType == 3) {
                    link.addItem(BHPlayerLink::Item::healPotion, 1);
                } else if (int32_t crystals = messageCrystals(message->messageData)) {
                    link.setCrystals(link.crystals() + crystals);
                }
                link.save();
                message->state = 1;
                handler(true);
            });
        default:
            handler(false);
    }
}

void BHAccountClient::rejectMessage(const std::shared_ptr<BHMessage>& message, BoolHandler handler) {
    if (!me_) return handler(false);
    send("SKIPMESSAGE", userArgs({{"message_id", message->messageId}}),
         [message, handler](const Json& result, bool ok) {
             if (!positive(result, ok, "result")) return handler(false);
             message->state = -1;
             handler(true);
         });
}

void BHAccountClient::loadFrinds(BoolHandler handler) {
    if (!me_) return handler(false);
    send("LISTFRIENDS", userArgs(), [this, handler](const Json& result, bool ok) {
        // The whole list is replaced on success; on failure the previous list stays.
        if (ok) friends_ = parseList<BHFriend>(result, "friends");
        handler(ok);
    });
}

void BHAccountClient::loadMessages(BoolHandler handler) {
    if (!me_) return handler(false);
    send("LISTMESSAGE", userArgs(), [this, handler](const Json& result, bool ok) {
        // The list is replaced only on success, and the handler gets just the transport result.
        if (ok) messages_ = parseList<BHMessage>(result, "messages");
        handler(ok);
    });
}

void BHAccountClient::mergeFriends(BoolHandler handler) {
    // This needs both a logged-in player and an authenticated game-centre session.
    if (!me_ || !platform::GameCentre::shared().isAuthenticated()) return handler(false);
    // The game-centre callback holds only a weak reference, so if the client is destroyed
    // meanwhile the call answers false rather than keeping the client alive.
    std::weak_ptr<BHAccountClient> weak = weak_from_this();
    platform::GameCentre::shared().loadFriends([weak, handler](std::optional<std::vector<std::string>> ids) {
        auto self = weak.lock();
        if (!self || !ids) return handler(false);
        // Success here is the transport result alone: no answer key is read and the local friend
        // list is not reloaded.
        self->send("IMPORTFRIENDS", self->userArgs({{"friends", *ids}}),
                   [handler](const Json&, bool ok) { handler(ok); });
    });
}

// The default is six friends' monsters.
void BHAccountClient::queryFriendsMonsters(MonstersHandler handler) { queryFriendsMonsters(6, std::move(handler)); }

void BHAccountClient::queryFriendsMonsters(int32_t max, MonstersHandler handler) {
    if (!me_) return handler(std::nullopt);
    send("LISTMONSTER", userArgs({{"max", max}}), [handler](const Json& result, bool ok) {
        if (!ok) return handler(std::nullopt);
        handler(parseList<BHMonster>(result, "monsters"));
    });
}

void BHAccountClient::borrowMonster(int32_t friendId1, int32_t friendId2, int32_t friendId3) {
    if (!me_) return;
    // No answer is read, and ids of zero or less are sent as they are.
    send("LEND", userArgs({{"friend_id1", friendId1}, {"friend_id2", friendId2}, {"friend_id3", friendId3}}));
}

void BHAccountClient::thanksFriends(int32_t friendId1, int32_t friendId2, int32_t friendId3) {
    // A request goes out only when at least one of the three ids is positive, and no answer is
    // read.
    if (!me_ || (friendId1 < 1 && friendId2 < 1 && friendId3 < 1)) return;
    send("THANKS", userArgs({{"friend_id1", friendId1}, {"friend_id2", friendId2}, {"friend_id3", friendId3}}));
}

Json BHAccountClient::uploadRankArguments(const BHRank& rank, const BHUser& me, int32_t level,
                                          const std::string& appVersion) {
    // The head goes as a string, and a rank without a user sends "0". Level and client version
    // come from the caller, not from the rank.
    Json arg = {{"user_id", me.userId}, {"nick_name", me.nickName}, {"level", level},
                {"head", std::to_string(rank.user ? rank.user->headID() : 0)},
                {"max_combo", rank.maxCombo}, {"floor", rank.floor}, {"ver", rank.ver}, {"client_ver", appVersion}};
    // k = 1..3 maps to monster1..monster3, in slot order.
    const std::shared_ptr<BHMonster> monsters[] = {rank.monster1, rank.monster2, rank.monster3};
    for (int k = 1; k <= 3; ++k) {
        const auto& monster = monsters[k - 1];
        // An empty slot leaves out all of its keys rather than sending zeros.
        if (!monster) continue;
        std::string n = std::to_string(k);
        arg["mon_id" + n] = monster->monsterId;
        arg["mon_level" + n] = monster->monsterLevel;
        arg["mon_star" + n] = monster->monsterStar;
        arg["mon_master_lv" + n] = monster->masterLevel;
        // Each slot owns two rune keys: slot k uses rune(2k-1) and rune(2k), so slot 2 fills rune3
        // and rune4. A rune of 0 or less is left out.
        if (monster->rune1 > 0) arg["rune" + std::to_string(2 * k - 1)] = monster->rune1;
        if (monster->rune2 > 0) arg["rune" + std::to_string(2 * k)] = monster->rune2;
    }
    return arg;
}

void BHAccountClient::uploadRank(const std::shared_ptr<BHRank>& rank, BoolHandler handler) {
    if (!me_) return handler(false);
    send("UPRANK", uploadRankArguments(*rank, *me_, BHPlayerLink::shared().level(), BHPlayerLink::shared().appVersion()),
         [handler](const Json& result, bool ok) { handler(positive(result, ok, "result")); });
}

// The top list defaults to 30 entries, and queryMyRanks defaults to 31.
void BHAccountClient::queryTop30Rank(RanksHandler handler) { queryTopRanks(30, std::move(handler)); }

void BHAccountClient::queryTopRanks(int32_t count, RanksHandler handler) {
    // Top ranks need no login, so no user arguments are sent.
    send("QUERYTOPRANK", {{"count", count}}, ranksAnswer(handler));
}

void BHAccountClient::queryMyRanks(RanksHandler handler) { queryMyRanks(31, std::move(handler)); }

void BHAccountClient::queryMyRanks(int32_t count, RanksHandler handler) {
    if (!me_) return handler(std::nullopt);
    send("QUERYMYRANK", userArgs({{"count", count}}), ranksAnswer(handler));
}

void BHAccountClient::getInfiniteVer(std::function<void(int32_t)> handler) {
    send("QUERYINFINITEVER1", Json::object(), [handler](const Json& result, bool ok) {
        const Json& inner = ServerReply::member(result, "result");
        // -1 stands for "no version". It covers a failed exchange, a result that is not an object,
        // and an object without "ver".
        handler(ok && inner.is_object() && inner.contains("ver") ? Extends::getIntValueForKey(inner, "ver") : -1);
    });
}

void BHAccountClient::loadHeadList(std::function<void(std::optional<std::vector<std::shared_ptr<BHHead>>>)> handler) {
    if (!me_) return handler(std::nullopt);
    send("LISTHEADS", userArgs(), [handler](const Json& result, bool ok) {
        // The default head always comes first, so even a failed exchange answers a one-element
        // list rather than nullopt.
        std::vector<std::shared_ptr<BHHead>> heads{BHHead::defaultHead()};
        if (ok) {
            for (const auto& row : ServerReply::list(result, "heads")) heads.push_back(BHHead::parse(row));
            // After the server's heads, one head is added for each slot monster with an id of 1 or
            // more, at that slot's level.
            for (const auto& slot : BHPlayerLink::shared().slotMonsters()) {
                if (slot.monsterId >= 1) heads.push_back(BHHead::parse(slot.monsterId, slot.level));
            }
        }
        handler(heads);
    });
}

void BHAccountClient::setHead(const std::shared_ptr<BHHead>& head, BoolHandler handler) {
    setHead(head, true, std::move(handler));
}

void BHAccountClient::setHead(const std::shared_ptr<BHHead>& head, bool updateCustomFlag, BoolHandler handler) {
    // The handler is optional here, and done skips an empty one.
    auto done = [handler](bool ok) {
        if (handler) handler(ok);
    };
    if (!me_) return done(false);
    // An id below 1 is refused locally with a warning and never sent.
    if (head->headId() < 1) {
        platform::Log::warn("head id invalid");
        return done(false);
    }
    send("SETHEAD", userArgs({{"head_id", head->headId()}}),
         [this, head, updateCustomFlag, done](const Json& result, bool ok) {
             if (!positive(result, ok, "result")) return done(false);
             if (me_) me_->setHeadID(head->headId());
             // With the flag set, the custom-head setting follows the chosen head: false for the
             // default head, true otherwise. The two-argument overload always sets the flag.
             if (updateCustomFlag) BHPlayerLink::shared().setUseCustomHead(!head->isDefault());
             done(true);
         });
}

bool BHAccountClient::unlockHead(const std::shared_ptr<BHHead>& head, BoolHandler handler) {
    // Only web heads can be unlocked. Another kind of head, no login, or a price below zero or
    // above the balance returns false without calling the handler.
    auto web = std::dynamic_pointer_cast<BHWebHead>(head);
    if (!web || !me_ || BHPlayerLink::shared().crystals() < web->price || web->price < 0) return false;
    send("UNLOCKHEAD", userArgs({{"head_id", web->headId()}}), [web, handler](const Json& result, bool ok) {
        if (!positive(result, ok, "result")) return handler(false);
        auto& link = BHPlayerLink::shared();
        // The balance is checked again because it can change while the request is out. A shortfall
        // answers false and leaves the head locked locally.
        if (link.crystals() < web->price) return handler(false);
        web->own = true;
        // The price is taken only after the server's yes and the second check, then saved. For
        // example, a price of 50 with 120 crystals leaves 70.
        link.setCrystals(link.crystals() - web->price);
        link.save();
        handler(true);
    });
    // True means only that the request went out; the outcome arrives through the handler.
    return true;
}
