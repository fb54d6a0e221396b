/*
 * Opens http and https addresses, either through a replaceable opener or by spawning xdg-open. One
 * mutex guards the opener, and a detached thread reaps each spawned process.
 */
#include "platform/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <mutex>
#include <thread>

#include "platform/net/HttpClient.h"

extern char** environ;

namespace platform {

namespace {

std::mutex urlOpenerMutex;

// A function-local static, so it is created on first use.
UrlOpener::Opener& opener() {
    static UrlOpener::Opener instance;
    return instance;
}

bool launchBrowser(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp looks the program up on PATH and passes the address as a single argument; a
    // spawn failure answers false.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // Waiting on a detached thread keeps the finished launcher from lingering as a zombie without
    // blocking the caller.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);  // reaps the launcher, which hands the address over and exits
    }).detach();
    return true;
}

}  // namespace

bool UrlOpener::open(const std::string& url) {
    if (!HttpClient::isWebUrl(url)) return false;
    Opener current;
    {
        std::lock_guard lock(urlOpenerMutex);
        // The opener is copied under the lock and called outside it, so an opener may call
        // setOpener without deadlocking.
        current = opener();
    }
    return current ? current(url) : launchBrowser(url);
}

void UrlOpener::setOpener(Opener replacement) {
    std::lock_guard lock(urlOpenerMutex);
    opener() = std::move(replacement);
}

}  // namespace platform
