/*
 * Base fixture for the lab tests. It builds a fresh headless app each test, wires the game's
 * services, and sets the shared view manager's navigation controller as the window's root. Three
 * logs back the helpers. Audio files that are opened are routed to a player that records file
 * names into played, which sounds() turns into sound numbers. Notification names go into posted.
 * The helpers find message boxes and popups among the navigation view's subviews and answer them.
 * TearDown removes the observers, the app, the audio opener and the image service maker, so that
 * no callback outlives the fixture.
 */
#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/ServiceManager.h"
#include "BaseFunction/SoundEngine.h"
#include "app/AppWiring.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/AudioPlayer.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The game's navigation, wired as the game starts, in a headless window of 320x480 with the
// package's pictures, the sounds played and the tutorial notifications posted written down.
class LabScreenTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        platform::Image::clearCache();
        app = std::make_unique<HeadlessApp>(platform::Size{320, 480});
        AppWiring::plugAll();
        ServiceManager::shareInstance()->startServerManager();
        // Only the file name, without its directory, is logged, which is why sounds() compares
        // file names.
        platform::AudioPlayer::setOpener([this](const std::filesystem::path& file) {
            auto player = std::make_shared<SilentPlayer>(file.filename().string(), played);
            return player;
        });
        manager = ViewManager::shareInstance();
        manager->setFactory(std::make_shared<ViewFactory>());
        app->setRootViewController(manager->NavigationController());
        // Observers are keyed to this fixture so that TearDown can remove them all with one call;
        // each appends the notification's name in arrival order.
        for (const char* name : {"NotifyHideToturialArrow", "NotifyToturialNext"})
            platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::keyed(this), name,
                                                                      [this](const platform::Notification& note) { posted.push_back(note.name); });
    }
    void TearDown() override
    {
        // Both the observers and the audio opener capture this, so they are dropped before the
        // fixture goes away.
        platform::NotificationCenter::defaultCenter().removeObserver(this);
        app.reset();
        platform::AudioPlayer::setOpener(nullptr);
        ServiceManager::setImageServiceMaker(nullptr);
        platform::Image::clearCache();
        BrinholdTest::TearDown();
    }

    // The numbers of the sounds played so far, in order.
    std::vector<int> sounds() const
    {
        // Each played file yields every index in the sound engine's name list whose file name
        // matches. A name listed twice gives two numbers, and a file not in the list gives none.
        std::vector<int> numbers;
        const auto& names = SoundEngine::shareInstance()->soundNameArray;
        for (const auto& file : played)
            for (size_t i = 0; i < names.size(); ++i)
                if (std::filesystem::path(names[i]).filename().string() == file) numbers.push_back(int(i));
        return numbers;
    }
    platform::View& host() { return *manager->NavigationController()->view(); }
    // The message box on screen with the tag, or nullptr.
    PopMsgView* messageBox(int tag = CommonBaseController::kMessageTag)
    {
        return dynamic_cast<PopMsgView*>(host().viewWithTag(tag));
    }
    // The message box laid over everything else, or nullptr.
    PopMsgView* topMessage() { return host().subviews().empty() ? nullptr : dynamic_cast<PopMsgView*>(host().subviews().back().get()); }
    // Answers the open message box of the tag (1 Sure, 2 Cancel) and lets it leave.
    void answer(int value, int tag = CommonBaseController::kMessageTag) { answerBox(messageBox(tag), value); }
    void answerTop(int value) { answerBox(topMessage(), value); }
    void answerBox(PopMsgView* box, int value)
    {
        ASSERT_NE(box, nullptr);
        // 1 taps Sure, and any other value taps Cancel.
        if (value == 1)
            box->SureButtonTouch(nullptr);
        else
            box->CancelButtonTouch(nullptr);
        // The 500 ms advance lets the box finish leaving before the caller checks again.
        app->advance(500);
    }
    // The front-most view of the class laid over the screens (a popup), or nullptr.
    template <class V>
    std::shared_ptr<V> overlay()
    {
        const auto& views = host().subviews();
        // Searches from the last subview backwards, so the front-most match wins.
        for (auto it = views.rbegin(); it != views.rend(); ++it)
            if (auto typed = std::dynamic_pointer_cast<V>(*it)) return typed;
        return nullptr;
    }
    // Taps the view's centre after converting it into window coordinates.
    void tapView(platform::View& view) { app->tap(view.convertPointToView(view.bounds().center(), &app->window())); }

    std::unique_ptr<HeadlessApp> app;
    std::shared_ptr<ViewManager> manager;
    std::vector<std::string> posted;

private:
    // An audio player that makes no sound. play only appends the file name to the fixture's played
    // list, which it holds by reference, so it must not outlive the fixture.
    class SilentPlayer : public platform::AudioPlayer {
    public:
        SilentPlayer(std::string file, std::vector<std::string>& log) : file(std::move(file)), log(log) {}
        bool play() override
        {
            log.push_back(file);
            return true;
        }
        void stop() override {}
        bool isPlaying() const override { return false; }
        void setCurrentTime(double) override {}
        double currentTime() const override { return 0; }
        void setVolume(float) override {}
        float volume() const override { return 1; }
        void setNumberOfLoops(int value) override { loops = value; }
        int numberOfLoops() const override { return loops; }
        std::string file;
        std::vector<std::string>& log;
        int loops = 0;
    };
    std::vector<std::string> played;
};
