#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace brinhold_test {

// The loopback game server's own world: users by game-centre identity, their check-in, friends,
// messages, pending compensation and cloud backup, redeem codes, the server time and the lists
// the server hands out. answer() turns one method call into the whole reply document.
class LoopbackGameState {
public:
    struct User {
        Json record;  // the user record as the server sends it
        Json checkInfo{{"can_check_in", true}, {"days", 1}};
        Json friends = Json::array();
        Json messages = Json::array();
        Json compensations = Json::array();
        std::optional<std::string> backup;
        int64_t backupLevel = 0;
        int64_t backupDateMs = 0;
    };

    Json answer(const std::string& method, const Json& arg);

    // Adds a user as AUTHORIZE would and answers its identifier.
    int64_t addUser(const std::string& authorizeId, const std::string& nickName, int64_t level);
    User* user(int64_t id);

    int64_t dateMs = 1700000000123;
    std::map<int64_t, User> users;
    std::map<std::string, Json> redeemCodes;  // upper-case code -> grant; each user may use a code once
    Json notice;                              // null: no notice
    Json dailyQuests = Json::array();
    Json heads = Json::array();
    Json rankings = Json::array();
    Json dungeons = Json::array();
    Json monsters = Json::array();

private:
    Json answerForUser(const std::string& method, const Json& arg, User& user);
    Json answerDaily(const std::string& method, const Json& arg);
    std::map<std::string, int64_t> idByAuthorizeId_;
    std::map<int64_t, std::map<std::string, bool>> usedCodes_;
    int64_t nextUserId_ = 1001;
};

}  // namespace brinhold_test
