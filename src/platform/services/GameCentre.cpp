/*
 * Keeps a local player identity and achievement progress without any server. The player id comes
 * from settings, or else from one made once and kept in the key/value store. Achievements are
 * merged into a JSON object in that store, keeping each identifier's highest percentage. Handler
 * calls and friend lists are delivered by posting to the main run loop, never run inside the
 * caller.
 */
#include "platform/services/GameCentre.h"

#include <algorithm>
#include <random>

#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/SharedInstance.h"

namespace platform {

namespace {

constexpr const char* kAchievementsKey = "GameCentreAchievements";
constexpr const char* kLocalPlayerKey = "GameCentreLocalPlayer";

std::string installationPlayerId() {
    auto& store = KeyValueStore::standard();
    // An empty saved id counts as none and is replaced by a new one.
    if (auto saved = store.stringForKey(kLocalPlayerKey); saved && !saved->empty()) return *saved;
    // An identity, not a game draw: it must not take numbers from the game's random source.
    std::random_device device;
    std::string id = "L:";
    // Four numbers below 100000 are joined without separators, so the length varies: 123, 45, 6789
    // and 0 give "L:1234567890".
    for (int i = 0; i < 4; ++i) id += std::to_string(device() % 100000);
    store.setString(kLocalPlayerKey, id);
    return id;
}

}  // namespace

GameCentre& GameCentre::shared() { return *SharedInstance<GameCentre>::get(); }

GameCentre::GameCentre() {
    playerID_ = Settings::shared().text("gameCentre.playerId", "");
    // An id from settings wins; the stored installation id is read or made only when that one is
    // empty.
    if (playerID_.empty()) playerID_ = installationPlayerId();
    alias_ = Settings::shared().text("gameCentre.alias", "");
}

void GameCentre::setAuthenticateHandler(AuthenticateHandler handler) {
    handler_ = std::move(handler);
    // Setting a handler calls it at once (posted), and each later setLocalPlayer calls it again.
    callHandler();
}

void GameCentre::setLocalPlayer(std::string playerID, std::string alias) {
    playerID_ = std::move(playerID);
    alias_ = std::move(alias);
    callHandler();
}

void GameCentre::callHandler() const {
    if (handler_) RunLoop::main().post(handler_);
}

void GameCentre::reportAchievements(const std::vector<GameCentreAchievement>& achievements) {
    ++reportCalls_;
    auto& store = KeyValueStore::standard();
    Json kept = store.jsonForKey(kAchievementsKey).value_or(Json::object());
    // A stored value that is not an object is dropped and rebuilt from this report alone.
    if (!kept.is_object()) kept = Json::object();
    for (const auto& achievement : achievements) {
        // Percentages are clamped to 0..100 and never go down: a report of 40 after 75 keeps 75,
        // and one of 150 stores 100.
        double percent = std::clamp(achievement.percentComplete, 0.0, 100.0);
        double before = kept.contains(achievement.identifier) && kept[achievement.identifier].is_number()
                            ? kept[achievement.identifier].get<double>()
                            : 0.0;
        kept[achievement.identifier] = std::max(before, percent);
    }
    store.setJson(kAchievementsKey, kept);
}

std::map<std::string, double> GameCentre::reportedAchievements() const {
    std::map<std::string, double> reports;
    Json kept = KeyValueStore::standard().jsonForKey(kAchievementsKey).value_or(Json::object());
    for (auto& [id, percent] : kept.items()) {
        // Entries that are not numbers are left out of the result.
        if (percent.is_number()) reports[id] = percent.get<double>();
    }
    return reports;
}

void GameCentre::loadFriends(std::function<void(std::optional<std::vector<std::string>>)> answer) const {
    std::optional<std::vector<std::string>> friends;
    // Unauthenticated gives nullopt; authenticated with no friends list in settings gives an empty
    // vector, so the two cases stay distinct.
    if (isAuthenticated()) {
        friends.emplace();
        Json list = Settings::shared().value("gameCentre.friends").value_or(Json::array());
        for (const auto& id : list.is_array() ? list : Json::array()) {
            if (id.is_string()) friends->push_back(id.get<std::string>());
        }
    }
    // The answer is posted even though it is known now, so it never runs before loadFriends
    // returns.
    RunLoop::main().post([answer = std::move(answer), friends] { answer(friends); });
}

}  // namespace platform
