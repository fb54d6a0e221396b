#pragma once

#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/waiting/CircleWaitingView.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/ServiceManager.h"
#include "app/AppWiring.h"
#include "model/player/GameData.h"
#include "net/BHAccountClient.h"
#include "net/ShareProvider.h"
#include "net/entities/BHUser.h"
#include "platform/foundation/Format.h"
#include "platform/services/GameCentre.h"
#include "platform/foundation/Settings.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/Application.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/NavigationController.h"
#include "screens/social/account/QuestSwitch.h"
#include "support/LoopbackGameServer.h"
#include "support/MainLoopWait.h"
#include "support/ui/HeadlessAppTest.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The social screens in a headless window whose root is the navigation view, with the real image
// service, the player's game and an account client that talks to the loopback game server.
class SocialScreenTest : public HeadlessAppTest {
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        // The server client takes its address when it is made, so the server comes first.
        ASSERT_TRUE(server.start());
        AppWiring::plugAll();
        ServiceManager::shareInstance()->startServerManager();
        auto manager = ViewManager::shareInstance();
        manager->setFactory(std::make_shared<ViewFactory>());
        manager->setShareProvider(ShareProvider::shareInstance());
        app->setRootViewController(manager->NavigationController());
        platform::GameCentre::shared().setLocalPlayer("G:1", "Rin");
        gameData = GameData::shareInstance();
        client = BHAccountClient::shareInstance();
    }
    void TearDown() override
    {
        server.stop();
        HeadlessAppTest::TearDown();
    }

    // Runs the main loop until the condition holds (server answers arrive there).
    void waitFor(const std::function<bool()>& done) { ASSERT_TRUE(brinhold_test::runMainLoopUntil(done)); }
    // Logs in; the server's state for the player can be prepared in `prepare` once the user exists.
    void login(const std::function<void(brinhold_test::LoopbackGameState::User&)>& prepare = {})
    {
        {
            std::lock_guard<std::mutex> lock(server.stateMutex());
            int64_t id = server.state().addUser("G:1", "Rin", 1);
            if (prepare) prepare(*server.state().user(id));
        }
        client->login();
        waitFor([&] { return client->loadState() != BHAccountClient::loggingIn; });
        ASSERT_EQ(client->loadState(), BHAccountClient::loaded);
        waitFor([&] { return !server.requestsFor("QUERYDAILYQUESTS").empty(); });
        settle();
    }
    // Lets pending answers and animations run out.
    void settle()
    {
        brinhold_test::runMainLoopUntil([] { return false; }, 300);
        app->advance(1000);
    }
    // Makes a popup of the class and shows it.
    template <class T> std::shared_ptr<T> showPopup()
    {
        auto popup = PopViewBase::create<T>();
        popup->showView();
        app->advance(300);
        return popup;
    }
    // The rows of a list on screen, top to bottom.
    template <class Row> static std::vector<std::shared_ptr<Row>> visibleRows(platform::CollectionView& list)
    {
        list.layoutIfNeeded();
        std::vector<std::shared_ptr<Row>> shown;
        for (auto& cell : list.visibleCells())
            if (auto row = std::dynamic_pointer_cast<Row>(cell)) shown.push_back(row);
        std::sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a->frame().y() < b->frame().y(); });
        return shown;
    }
    // The language edition, and whether the online configuration calls the server available.
    void setEdition(bool english, bool serverAvailable)
    {
        platform::Settings::shared().setOverride("IsEnVersion", english);
        std::ofstream(dataDir / "online_config.json")
            << Json{{"params", {{"review" + gameData->getAppVersion(), serverAvailable ? "1" : "0"}}}}.dump();
        platform::AnalyticsService::shared().updateOnlineConfig();
        app->runUntilIdle();
    }
    platform::View& host() { return *ViewManager::shareInstance()->NavigationController()->view(); }
    // The message boxes on screen, oldest first.
    std::vector<std::shared_ptr<PopMsgView>> messageBoxes()
    {
        std::vector<std::shared_ptr<PopMsgView>> boxes;
        for (auto& view : host().subviews())
            if (auto box = std::dynamic_pointer_cast<PopMsgView>(view)) boxes.push_back(box);
        return boxes;
    }
    std::string lastMessage()
    {
        auto boxes = messageBoxes();
        return boxes.empty() ? "" : boxes.back()->content();
    }
    void answerLastBox(bool sure)
    {
        auto boxes = messageBoxes();
        ASSERT_FALSE(boxes.empty());
        tapView(sure ? *boxes.back()->sureButton() : *boxes.back()->closeButton());
        app->advance(500);
    }
    static std::string titleOf(platform::View& button)
    {
        auto* pop = dynamic_cast<PopButton*>(&button);
        return pop ? pop->getButtonText().value_or("") : "";
    }
    static std::string text(const std::string& key) { return GameBase::getLocalString(key); }

    brinhold_test::LoopbackGameServer server;
    std::shared_ptr<GameData> gameData;
    std::shared_ptr<BHAccountClient> client;
};
