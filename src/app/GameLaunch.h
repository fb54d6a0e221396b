#pragma once

#include <filesystem>
#include <memory>

namespace platform {
class Window;
}
class AppDelegate;
class CommandLine;

// The program's start: the countdowns are restored, the delegate's class is initialised, the
// game's implementations are plugged in, and the delegate becomes the application's and runs its
// launch sequence in the window. Then either the window opens on the desktop, or (--screenshot) a
// picture of what the game shows after start-up is written headless, or (--gallery) a picture of
// every screen and popup at every phone size.
class GameLaunch {
public:
    // The delegate is answered for the caller to keep: the application holds it weakly.
    static std::shared_ptr<AppDelegate> start(const std::shared_ptr<platform::Window>& window);
    // Starts headless in a phone window, runs the posted work and writes a PNG of the window.
    static bool writeScreenshot(const std::filesystem::path& file);
    // The program entry (options: CommandLine); answers the exit status. --help, and a command line
    // that does not read, print the usage and end before anything is opened or made.
    static int main(int argc, char** argv);
    // Asks the running game to quit through the application's event path, as the window's close
    // button does, so the player is saved on the main thread before the process ends.
    static void requestQuit();
    // The allocator's settings of the game's process, for benchmarks to run under the same.
    static void tuneAllocator();

private:
    static int run(const CommandLine& options);
};
