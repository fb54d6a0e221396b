/*
 * Plays the server's side of each method against an in-memory world. answer() handles the methods
 * that need no caller, then looks the caller up by user_id and passes on to answerForUser, while
 * daily-quest calls go to answerDaily. Replies take one of two shapes: reply wraps a payload once
 * under "result", inner wraps it twice. Users get ids from a counter, and a known authorize id
 * keeps its id; redeem-code use is tracked per user id.
 */
#include "LoopbackGameState.h"

#include <set>

namespace brinhold_test {

namespace {

Json reply(Json payload) { return Json{{"result", std::move(payload)}}; }
// inner(true) gives {"result":{"result":true}}.
Json inner(Json value) { return reply(Json{{"result", std::move(value)}}); }

// A missing or non-integer key reads as 0, so a user_id sent as text finds no user, since ids
// start at 1001.
int64_t intArg(const Json& arg, const char* key) {
    auto found = arg.find(key);
    return found != arg.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

// Methods whose answer the game does not read beyond the ok flag.
const std::set<std::string> kInformOnly = {"UPMONSTER1", "DELMONSTER", "LEND", "THANKS", "UPDATEDAILYPROGRESS",
                                           "UPDATEUSERPROGRESS", "LOG", "IMPORTFRIENDS"};
// Methods answered with a plain {"result": true}.
const std::set<std::string> kPlainYes = {"INVITE", "DELETEFRIEND", "ACCEPTINVITATION", "SKIPMESSAGE",
                                         "UPRANK", "DAILYREWARD", "UNLOCKHEAD"};

}  // namespace

int64_t LoopbackGameState::addUser(const std::string& authorizeId, const std::string& nickName, int64_t level) {
    auto known = idByAuthorizeId_.find(authorizeId);
    // A new authorize id takes the counter, 1001 then 1002; a known one keeps its id.
    int64_t id = known != idByAuthorizeId_.end() ? known->second : nextUserId_++;
    idByAuthorizeId_[authorizeId] = id;
    User& entry = users[id];
    // A head chosen earlier survives a new AUTHORIZE; new users start at 0.
    Json head = entry.record.is_object() ? entry.record.value("head", Json(0)) : Json(0);
    entry.record = Json{{"id", id},          {"authorize_id", authorizeId}, {"nick_name", nickName},
                        {"head", head},      {"level", level},              {"login_date", dateMs},
                        {"grant", 3},        {"request", 3}};
    return id;
}

LoopbackGameState::User* LoopbackGameState::user(int64_t id) {
    auto found = users.find(id);
    // The pointer stays valid while later users are added, since a map keeps its nodes in place.
    return found == users.end() ? nullptr : &found->second;
}

Json LoopbackGameState::answer(const std::string& method, const Json& arg) {
    if (method == "DATE") return reply({{"date", dateMs}});
    if (method == "AUTHORIZE") {
        // Missing fields become "" and level 0.
        int64_t id = addUser(arg.value("authorize_id", ""), arg.value("nick_name", ""), intArg(arg, "level"));
        return reply({{"user", users[id].record}});
    }
    if (method == "QUERYUSER") {
        User* found = user(intArg(arg, "user_id"));
        return reply({{"user", found ? found->record : Json()}});
    }
    if (method == "GETNOTICE1") return inner(notice);
    if (method == "QUERYTOPRANK") return reply({{"rankings", rankings}});
    if (method == "QUERYINFINITEVER1") return inner({{"ver", 1}});
    if (method == "LISTDUNGEONS") return reply({{"dungeons", dungeons}});
    if (method == "GETCARDURL") return reply({{"imgUrl", ""}, {"monsterUrl", ""}});
    if (method == "QUERYDUNGEONCD") return reply({{"is_cd", false}});
    if (method == "QUERYDUNGEONTIME" || method == "UPDATEDUNGEONTIME") return reply({{"time", 0}});
    if (method == "QUERYDAILYQUESTS") return inner(dailyQuests);
    // Caught before the set check below, although UPDATEDAILYPROGRESS is also in kInformOnly.
    if (method == "UPDATEDAILYPROGRESS" || method == "DAILYREWARD") return answerDaily(method, arg);
    if (kInformOnly.count(method) || kPlainYes.count(method)) return inner(true);
    User* caller = user(intArg(arg, "user_id"));
    // A missing or unknown caller gets {"result": null}.
    if (!caller) return reply(Json());
    return answerForUser(method, arg, *caller);
}

// Steps add to a known daily quest's progress; its reward is given once, when progress reached need.
Json LoopbackGameState::answerDaily(const std::string& method, const Json& arg) {
    for (auto& quest : dailyQuests) {
        // Ids must match in type too: a quest id 3 does not match a daily_id of "3".
        if (!quest.is_object() || quest.value("id", Json()) != arg.value("daily_id", Json())) continue;
        if (method == "UPDATEDAILYPROGRESS") {
            // A missing step adds 0.
            quest["progress"] = quest.value("progress", 0) + intArg(arg, "step");
            return inner(true);
        }
        // With need 5 and progress 5 the first DAILYREWARD answers true and sets is_reward; the
        // next answers false.
        bool due = !quest.value("is_reward", false) && quest.value("progress", 0) >= quest.value("need", 0);
        if (due) quest["is_reward"] = true;
        return inner(due);
    }
    // For an unknown quest, a progress update still answers true, but a reward answers false.
    return inner(method == "UPDATEDAILYPROGRESS");
}

Json LoopbackGameState::answerForUser(const std::string& method, const Json& arg, User& user) {
    if (method == "FETCHINFO")
        return reply({{"check_info", user.checkInfo}, {"friends", user.friends}, {"messages", user.messages}});
    if (method == "CHECKINFO") return reply(user.checkInfo);
    if (method == "CHECKIN") {
        // A check-in opens once; later calls answer false until a test reopens it.
        bool open = user.checkInfo.value("can_check_in", false);
        user.checkInfo["can_check_in"] = false;
        return reply({{"check_in", open}});
    }
    if (method == "COMPENSATE1") {
        // Handing over the list empties it, so each compensation arrives only once.
        Json pending = user.compensations;
        user.compensations = Json::array();
        return inner(pending);
    }
    if (method == "QUERYREDEEMCODE") {
        std::string code = arg.value("code", "");
        auto grant = redeemCodes.find(code);
        // The lookup creates a false entry on first sight; the code is matched exactly as sent.
        bool& used = usedCodes_[user.record["id"].get<int64_t>()][code];
        if (grant == redeemCodes.end() || used) return inner(Json());
        used = true;
        return inner(grant->second);
    }
    if (method == "UPLEVEL") {
        user.record["level"] = intArg(arg, "level");
        return inner(true);
    }
    if (method == "SETHEAD") {
        user.record["head"] = intArg(arg, "head_id");
        return inner(true);
    }
    if (method == "UPLOADBACKUPDATA") {
        user.backup = arg.value("data", "");
        user.backupLevel = intArg(arg, "level");
        // Stamped with the state's current dateMs, so QUERYBACKUPINFO can set it against cur_date.
        user.backupDateMs = dateMs;
        return inner(true);
    }
    // Without a backup the inner result is null.
    if (method == "QUERYBACKUPDATA") return inner(user.backup ? Json{{"data", *user.backup}} : Json());
    if (method == "QUERYBACKUPINFO") {
        if (!user.backup) return inner(Json());
        return inner({{"level", user.backupLevel}, {"backup_date", user.backupDateMs}, {"cur_date", dateMs}});
    }
    if (method == "DELETEBACKUPDATA") {
        // Level and date stay behind, but nothing reads them once the backup is gone.
        user.backup.reset();
        return inner(true);
    }
    if (method == "LISTFRIENDS") return reply({{"friends", user.friends}});
    if (method == "LISTMESSAGE") return reply({{"messages", user.messages}});
    if (method == "LISTHEADS") return reply({{"heads", heads}});
    if (method == "QUERYMYRANK") return reply({{"rankings", rankings}});
    if (method == "LISTMONSTER") return reply({{"monsters", monsters}});
    if (method == "REQUESTITEM") return reply({{"required", true}});
    if (method == "GIVEITEM") return reply({{"gived", true}});
    if (method == "LISTRECOMMENDUSER") {
        Json others = Json::array();
        for (auto& [id, other] : users) {
            // Addresses are compared to skip the caller; the others come in ascending id order.
            if (&other != &user) others.push_back(other.record);
        }
        return reply({{"users", others}});
    }
    // Unknown methods answer {"result": null}.
    return reply(Json());
}

}  // namespace brinhold_test
