#pragma once

#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/ServiceManager.h"
#include "BaseFunction/SoundEngine.h"
#include "app/AppWiring.h"
#include "model/player/GameData.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/AudioPlayer.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/tower/quests/BattleTutorialView.h"
#include "support/ui/HeadlessAppTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A headless phone whose root is the navigation controller that hosts popups, with the package's
// images and a recorder of the sounds played; tutorial tips are read off the screen.
class MallTest : public HeadlessAppTest {
protected:
    struct Tip {
        bool pointsAtControl = false;  // an arrow at a highlighted control
        std::string text;
    };

    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        // The game's start-up wiring: the image service (the bars of the navigation load pictures when
        // it is made), the bars and the store's crediting.
        AppWiring::plugAll();
        platform::AudioPlayer::setOpener([this](const std::filesystem::path& file) {
            return std::make_shared<RecordingPlayer>(file.filename().string(), played);
        });
        platform::Image::clearCache();
        platform::Device::current().setTablet(false);
        ServiceManager::shareInstance()->startServerManager();
        manager = ViewManager::shareInstance();
        manager->setFactory(std::make_shared<ViewFactory>());
        app->setRootViewController(manager->NavigationController());
        data = GameData::shareInstance();
    }
    void TearDown() override
    {
        platform::AudioPlayer::setOpener(nullptr);
        platform::Device::current().setTablet(false);
        platform::Image::clearCache();
        HeadlessAppTest::TearDown();
    }

    // The sound numbers played so far, in order.
    std::vector<int> playedSounds() const
    {
        const auto& names = SoundEngine::shareInstance()->soundNameArray;
        std::vector<int> numbers;
        for (const auto& file : *played) {
            auto found = std::find(names.begin(), names.end(), file);
            numbers.push_back(found == names.end() ? -1 : static_cast<int>(found - names.begin()));
        }
        return numbers;
    }
    // The notifications of a name posted from now on, by their objects.
    std::shared_ptr<std::vector<std::string>> recordNotifications(const std::vector<std::string>& names)
    {
        auto seen = std::make_shared<std::vector<std::string>>();
        for (const auto& name : names)
            platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(seen), name,
                                                                      [seen](const platform::Notification& n) { seen->push_back(n.name); });
        return seen;
    }
    static std::string textOf(const platform::View* view)
    {
        auto* label = dynamic_cast<const platform::Label*>(view);
        return label ? label->text() : std::string();
    }
    platform::View& host() { return *manager->NavigationController()->view(); }
    // The tutorial tips on screen now.
    std::vector<Tip> shownTips()
    {
        std::vector<Tip> tips;
        for (const auto& view : host().subviews())
            if (auto tip = std::dynamic_pointer_cast<BattleTutorialView>(view)) tips.push_back({tip->arrow() != nullptr, tip->textLabel()->text()});
        return tips;
    }
    // Keeps the tips on screen in `tips` and taps each away, as the player does.
    void dismissTips()
    {
        const auto shown = shownTips();
        if (shown.empty()) return;
        tips.insert(tips.end(), shown.begin(), shown.end());
        const auto views = host().subviews();
        for (const auto& view : views)
            if (std::dynamic_pointer_cast<BattleTutorialView>(view)) tapView(*view);
        app->advance(300);
    }

    std::shared_ptr<ViewManager> manager;
    std::shared_ptr<GameData> data;
    std::vector<Tip> tips;

private:
    class RecordingPlayer : public platform::AudioPlayer {
    public:
        RecordingPlayer(std::string file, std::shared_ptr<std::vector<std::string>> log) : file_(std::move(file)), log_(std::move(log)) {}
        bool play() override
        {
            log_->push_back(file_);
            return true;
        }
        void stop() override {}
        bool isPlaying() const override { return false; }
        void setCurrentTime(double) override {}
        double currentTime() const override { return 0; }
        void setVolume(float) override {}
        float volume() const override { return 1; }
        void setNumberOfLoops(int) override {}
        int numberOfLoops() const override { return 0; }

    private:
        std::string file_;
        std::shared_ptr<std::vector<std::string>> log_;
    };
    std::shared_ptr<std::vector<std::string>> played = std::make_shared<std::vector<std::string>>();
};
