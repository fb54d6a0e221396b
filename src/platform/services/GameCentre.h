#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct GameCentreAchievement {
    std::string identifier;
    double percentComplete = 0;
    bool showsCompletionBanner = false;
};

// The platform game centre: the local player and achievement reports. The local stand-in's
// player comes from the settings "gameCentre.playerId" and "gameCentre.alias"; without an id it
// makes one per installation (kept in the key/value store), so the game always has an identity.
// Reported achievements are kept (highest percentage per identifier). Handlers run on the main loop.
class GameCentre {
public:
    using AuthenticateHandler = std::function<void()>;

    static GameCentre& shared();
    GameCentre();

    bool isAuthenticated() const { return !playerID_.empty(); }
    const std::string& playerID() const { return playerID_; }
    const std::string& alias() const { return alias_; }

    // The handler runs soon after it is set and again whenever the local player changes.
    void setAuthenticateHandler(AuthenticateHandler handler);
    void reportAchievements(const std::vector<GameCentreAchievement>& achievements);
    std::map<std::string, double> reportedAchievements() const;
    int reportCalls() const { return reportCalls_; }
    // The identifiers of the local player's friends (setting "gameCentre.friends"); nothing when
    // the player is not authenticated.
    void loadFriends(std::function<void(std::optional<std::vector<std::string>>)> answer) const;

    // Scripting: another player signs in, or the player signs out (an empty id).
    void setLocalPlayer(std::string playerID, std::string alias);

private:
    void callHandler() const;

    std::string playerID_;
    std::string alias_;
    AuthenticateHandler handler_;
    int reportCalls_ = 0;
};

}  // namespace platform
