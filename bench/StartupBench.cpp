/*
 * Times one cold start from an emptied shared state to the first frame of a headless renderer.
 * Each iteration restores the data folder, bundle and screen settings with the timer paused, then
 * times creating the window, starting the game, draining the main run loop and drawing. Tear-down
 * of the delegate, the battle world and audio is also paused.
 */
#include <benchmark/benchmark.h>

#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "app/AppDelegate.h"
#include "app/GameLaunch.h"
#include "model/battle/BattleWorld.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "support/TemporaryFolder.h"
#include "support/BuildPaths.h"

namespace {

// From nothing to the first drawn frame of a fresh install, headless: the services, the static
// data, the player, the first screen and one frame at twice the phone's size.
void StartupToFirstFrame(benchmark::State& state)
{
    TemporaryFolder folder;
    const platform::Size screen{320, 568};
    // 640x1136 is the 320x568 screen at scale 2.
    platform::HeadlessRenderer renderer(640, 1136);
    for (auto _ : state) {
        state.PauseTiming();
        platform::SharedInstances::resetAll();
        platform::Paths::setDataDir(folder.path());
        platform::Bundle::main().setRoot(brinholdBundleDir());
        platform::Screen::setSize(screen, 2);
        state.ResumeTiming();

        auto window = std::make_shared<platform::Window>(platform::Rect{{0, 0}, screen}, 2);
        auto delegate = GameLaunch::start(window);
        // Draining the loop first puts the work queued during launch into the measured frame.
        platform::RunLoop::main().runUntilIdle();
        renderer.draw(*window, 2);

        state.PauseTiming();
        // Keeps image warm-up left from this start out of the next timed iteration.
        ImageHelper::waitForWarmUp();
        delegate.reset();
        BattleWorld::setShared(nullptr);
        platform::SdlAudioPlayer::closeAudio();
        state.ResumeTiming();
    }
    platform::SharedInstances::resetAll();
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
