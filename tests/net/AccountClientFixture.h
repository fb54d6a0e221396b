#pragma once

#include <gtest/gtest.h>

#include "FakePlayerLink.h"
#include "net/BHAccountClient.h"
#include "net/entities/BHUser.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/GameCentre.h"
#include "support/BrinholdTest.h"
#include "support/LoopbackGameServer.h"
#include "support/MainLoopWait.h"

// An account client talking to the loopback server for a fake player.
class AccountClientFixture : public BrinholdTest {
protected:
    void SetUp() override {
        BrinholdTest::SetUp();
        ASSERT_TRUE(server.start());
        player.plug();
        platform::GameCentre::shared().setLocalPlayer("G:1", "Rin");
        client = BHAccountClient::shareInstance();
    }
    void TearDown() override {
        server.stop();
        BrinholdTest::TearDown();
    }
    // Runs the main loop until the condition holds (worker completions arrive there).
    void waitFor(const std::function<bool()>& done) { ASSERT_TRUE(brinhold_test::runMainLoopUntil(done)); }
    void loginFully() {
        client->login();
        waitFor([&] { return client->loadState() != BHAccountClient::loggingIn; });
        ASSERT_EQ(client->loadState(), BHAccountClient::loaded);
    }
    // The argument of the only request of that method so far.
    Json argOf(const std::string& method) {
        waitFor([&] { return !server.requestsFor(method).empty(); });
        return server.requestsFor(method).back().arg;
    }
    // Calls an operation with a BOOL completion and waits for it.
    bool call(const std::function<void(BHAccountClient::BoolHandler)>& operation) {
        std::optional<bool> answer;
        operation([&](bool ok) { answer = ok; });
        brinhold_test::runMainLoopUntil([&] { return answer.has_value(); });
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(false);
    }

    brinhold_test::LoopbackGameServer server;
    brinhold_test::FakePlayerLink player;
    std::shared_ptr<BHAccountClient> client;
};
