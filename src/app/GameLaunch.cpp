#include "app/GameLaunch.h"

#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "app/AppDelegate.h"
#include "app/AppWiring.h"
#include "app/BHApplication.h"
#include "app/CommandLine.h"
#include "app/ScreenGallery.h"
#include "model/GameCountDown.h"
#include "model/player/SavedGameLoss.h"
#include "model/static/StaticDataCheck.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/PrivateFolder.h"
#include "platform/foundation/QuitSignals.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

#include <SDL.h>

#include <iostream>
#include <malloc.h>
#include <sys/stat.h>

namespace {

// Without its static data the game would start with empty tables and save the player from them:
// it stops instead, saying which file (in the log and, where there is a display, in a window).
bool staticDataReadable()
{
    auto unreadable = StaticDataCheck::shareInstance()->check();
    if (!unreadable) return true;
    const std::string message = "The game's data file " + (platform::Bundle::main().root() / *unreadable).string() +
                                " is damaged or does not open with the data-file password. Reinstall the game.";
    platform::Log::error(message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brinhold cannot start", message.c_str(), nullptr);
    return false;
}

}  // namespace

std::shared_ptr<AppDelegate> GameLaunch::start(const std::shared_ptr<platform::Window>& window)
{
    AppWiring::plugAll();
    SavedGameLoss::check();
    GameCountDown::load();
    AppDelegate::initialize();
    auto delegate = std::make_shared<AppDelegate>();
    platform::Application::shared()->delegate = delegate;
    delegate->didFinishLaunchingWithOptions(window);
    // A phone reports the launched game active at once; only later activations come from the window.
    delegate->applicationDidBecomeActive();
    return delegate;
}

bool GameLaunch::writeScreenshot(const std::filesystem::path& file)
{
    platform::SdlApplication application({});
    auto delegate = start(application.window());
    platform::RunLoop::main().runUntilIdle();
    return platform::HeadlessRenderer::writePng(*application.window(), file);
}

void GameLaunch::requestQuit()
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

int GameLaunch::main(int argc, char** argv)
{
    const CommandLine options = CommandLine::parse(argc, argv);
    if (!options.error.empty()) {
        std::cerr << "brinhold: " << options.error << "\n\n" << CommandLine::usage();
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::usage();
        return 0;
    }
    tuneAllocator();
    int status = run(options);
    ImageHelper::waitForWarmUp();
    // The game's objects go while the services they call on the way out still exist, never in
    // the unordered destruction of statics at exit.
    platform::SharedInstances::resetAll();
    return status;
}

void GameLaunch::tuneAllocator()
{
    // Pictures of half a megabyte and more get memory of their own, handed back when they go. The
    // allocator's sliding threshold otherwise takes them from the heap after the first one is freed,
    // and the heap keeps what screens left behind.
    constexpr int kOwnMemoryBytes = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, kOwnMemoryBytes);
    // A fixed threshold also fixes the trim threshold at 128 KB, below what one large server reply
    // takes and frees while it is parsed: the heap would be given back and taken again on every
    // request. Twice the threshold, as the sliding rule keeps it.
    mallopt(M_TRIM_THRESHOLD, 2 * kOwnMemoryBytes);
}

int GameLaunch::run(const CommandLine& options)
{
    // Caught from the first moment: a signal during the start-up waits for the window's event loop.
    platform::QuitSignals quitSignals(requestQuit);
    if (options.dataDir) platform::Paths::setDataDir(*options.dataDir);
    // Everything the game writes is the player's alone (saves, downloads, unpacked dungeons); what an
    // older version left readable is tightened.
    ::umask(077);
    platform::PrivateFolder::tighten(platform::Paths::dataDir());
    auto& store = platform::KeyValueStore::standard();
    if (!store.isOpen()) {
        std::cerr << "brinhold: cannot open the key/value store " << store.path() << "\n";
        return 1;
    }
    if (!staticDataReadable()) return 1;
    if (options.gallery) {
        if (ScreenGallery::write(*options.gallery)) return 0;
        std::cerr << "brinhold: cannot write the gallery into " << options.gallery->string() << "\n";
        return 1;
    }
    if (options.screenshot) {
        if (writeScreenshot(*options.screenshot)) return 0;
        std::cerr << "brinhold: cannot write the screenshot " << options.screenshot->string() << "\n";
        return 1;
    }
    platform::SdlApplication application({.icon = "images/Icon.png"});
    BHApplication::install(application);
    auto delegate = start(application.window());
    if (!application.start()) {
        std::cerr << "brinhold: no display to open the window on (try --screenshot FILE)\n";
        return 1;
    }
    return application.run();
}
