#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/player/GameData.h"
#include "net/FakePlayerLink.h"
#include "support/BrinholdTest.h"
#include "support/LoopbackGameServer.h"

class GameMonster;

// A player (not new) with the shipped game data, both backup items registered, and the loopback
// game server running; `login()` logs the account in.
class CloudTest : public BrinholdTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void login();
    std::shared_ptr<GameData> data() const { return GameData::shareInstance(); }
    // Runs an operation with a BOOL completion and answers what it completed with.
    bool call(const std::function<void(std::function<void(bool)>)>& operation);
    // The logged-in user's state on the server; hold the lock while touching it.
    brinhold_test::LoopbackGameState::User& serverUser();
    // A copy of a shipped monster under another id that must be downloaded before it can be used.
    std::shared_ptr<GameMonster> addDownloadableMonster(int32_t monsterId);

    brinhold_test::LoopbackGameServer server;
    brinhold_test::FakePlayerLink player;
};
