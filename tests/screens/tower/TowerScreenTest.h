#pragma once

#include "../../BaseFunction/BaseView/UiFrameworkTest.h"
#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/ServiceManager.h"
#include "app/AppWiring.h"
#include "model/player/GameData.h"
#include "platform/foundation/NotificationCenter.h"

#include <string>
#include <vector>

// A headless window with the game's navigation, its bars and the screen factory, wired as the game
// starts, for the world screens that move between tabs.
class TowerScreenTest : public UiFrameworkTest {
protected:
    void SetUp() override
    {
        UiFrameworkTest::SetUp();
        ServiceManager::shareInstance()->startServerManager();
        gameData = GameData::shareInstance();
    }
    void plugHooks() override { AppWiring::plugAll(); }
    // The screen numbers of the navigation stack above its blank root.
    std::vector<int> stackTypes()
    {
        std::vector<int> types;
        for (auto& controller : navigation().viewControllers())
            if (auto* screen = dynamic_cast<ControllerBase*>(controller.get())) types.push_back(screen->CurrentViewType);
        return types;
    }
    // Counts the posts of a notification for the life of the test.
    int* countPosts(const std::string& name)
    {
        counters.push_back(std::make_shared<int>(0));
        auto counter = counters.back();
        platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(counter), name,
                                                                  [counter](const platform::Notification&) { ++*counter; });
        return counter.get();
    }

    // A tap on the middle of a view.
    void tapView(platform::View& view) { app->tap(view.convertPointToView(view.bounds().center(), &app->window())); }
    // Puts the player on a floor of the normal towers.
    static void standOn(int towerId, int floorId);
    // The topmost popup of that class lying on the navigation view, or nullptr.
    template <class T> std::shared_ptr<T> hostedPopup()
    {
        auto& hosted = host().subviews();
        for (auto it = hosted.rbegin(); it != hosted.rend(); ++it)
            if (auto popup = std::dynamic_pointer_cast<T>(*it)) return popup;
        return nullptr;
    }

    std::vector<std::shared_ptr<int>> counters;
    // The player of this test's world (made after the world was reset).
    std::shared_ptr<GameData> gameData;
};
