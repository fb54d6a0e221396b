#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/ServiceManager.h"
#include "model/battle/BattleData.h"
#include "model/battle/BattleWorld.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/player/PlayerBattleWorld.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/FakeClock.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SeededRandom.h"
#include "platform/foundation/SharedInstance.h"
#include "screens/battle/BattleBarView.h"
#include "screens/battle/BattleController.h"
#include "support/BuildPaths.h"
#include "support/ui/HeadlessApp.h"

namespace {
// A headless window with the game's screens, the starter monster at its last level in the team,
// and the battle screen of floor 1 opened anew whenever a battle has ended.
class BattleScreenBenchWorld {
public:
    BattleScreenBenchWorld() : dataDir_(std::filesystem::temp_directory_path() / "brinhold-bench-battle-screen")
    {
        std::filesystem::create_directories(dataDir_);
        platform::SharedInstances::resetAll();
        platform::Paths::setDataDir(dataDir_);
        platform::Bundle::main().setRoot(brinholdBundleDir());
        platform::Log::setSink([](platform::Log::Level, std::string_view) {});
        platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(7));
        platform::RunLoop::main().setClock(std::make_shared<platform::FakeClock>());
        ServiceManager::setImageServiceMaker([] { return std::make_shared<ImageService>(); });
        BattleWorld::setShared(std::make_shared<PlayerBattleWorld>());
        app_ = std::make_unique<HeadlessApp>(platform::Size{320, 568});
        auto manager = ViewManager::shareInstance();
        manager->setFactory(std::make_shared<ViewFactory>());
        app_->setRootViewController(manager->NavigationController());
    }
    ~BattleScreenBenchWorld()
    {
        app_.reset();
        BattleWorld::setShared(nullptr);
        platform::SharedInstances::resetAll();
        std::filesystem::remove_all(dataDir_);
    }

    std::shared_ptr<BattleController> openBattle()
    {
        auto data = GameData::shareInstance();
        data->isNewer = 0;
        data->selectTowerId = 1;
        data->selectFloorId = 1;
        auto slot = data->slotLists.front();
        slot->monsterId = 1;
        slot->monsterLevel = 2;
        slot->monsterState = 0;
        slot->resetHpAndAttack();
        slot->setCurrentHp(slot->getHp());
        slot->isSelected = true;
        slot->vsIndex = 0;
        auto manager = ViewManager::shareInstance();
        manager->showViewWithObject(ViewTypeBattle, false, GameData::extendInstance()->getSelectSlotArray(0));
        app_->advance(1100);
        return std::dynamic_pointer_cast<BattleController>(manager->getLastController());
    }

    // One round: a tap on the screen while its timing bar runs, then the clock in 50 ms steps until the round
    // has played (the next one is armed, or the battle ended). False when the tap started no round.
    bool playRound(BattleController& screen)
    {
        const auto& view = *screen.view();
        app_->tap(view.convertPointToView(view.bounds().center(), nullptr));
        if (!screen.isPlayAnimal)
            return false;
        for (int step = 0; step < 400 && screen.isPlayAnimal && !screen.raffleView; ++step)
            app_->advance(50);
        return true;
    }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<HeadlessApp> app_;
};
}  // namespace

static void BM_BattleScreenRoundPlayback(benchmark::State& state)
{
    // A battle that has ended is left with a world made anew: the game's own way back (rewards,
    // pop-ups, the lab) is not what this measures.
    std::optional<BattleScreenBenchWorld> world;
    std::shared_ptr<BattleController> screen;
    int rounds = 0;
    for (auto _ : state) {
        if (!screen || screen->raffleView || !screen->battleBarView->isPointAnimal()) {
            state.PauseTiming();
            screen.reset();
            world.reset();
            world.emplace();
            screen = world->openBattle();
            state.ResumeTiming();
            if (!screen || !screen->battleBarView->isPointAnimal()) {
                state.SkipWithError("no battle with a running timing bar");
                break;
            }
        }
        if (!world->playRound(*screen)) {
            state.SkipWithError("the tap started no round");
            break;
        }
        ++rounds;
    }
    state.counters["rounds"] = rounds;
}
BENCHMARK(BM_BattleScreenRoundPlayback)->Unit(benchmark::kMillisecond);
