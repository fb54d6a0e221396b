/*
 * Turns SIGTERM and SIGINT into one quit call on the main run loop through a pipe. The constructor
 * opens the pipe, starts the watcher thread, then installs the handlers. The destructor restores
 * the old handlers, writes a stop byte, joins the watcher and closes both ends. The pipe ends are
 * file-scope, shared with the handler.
 */
#include "platform/foundation/QuitSignals.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

// One pipe for the process: a handler cannot reach an object. -1 while no QuitSignals lives.
volatile std::sig_atomic_t writeEnd = -1;
int readEnd = -1;
// Signal numbers are never zero, so a zero byte can only mean stop.
constexpr char kStop = 0;

extern "C" void onQuitSignal(int signal)
{
    // errno is saved because write may change it under the interrupted code.
    const int saved = errno;
    const char number = static_cast<char>(signal);
    if (writeEnd >= 0) (void)!::write(writeEnd, &number, 1);
    errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit) : quit_(std::make_shared<std::function<void()>>(std::move(quit)))
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        Log::error("SIGTERM and SIGINT cannot be caught: no pipe for them");
        return;
    }
    readEnd = ends[0];
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);  // a handler never blocks on a full pipe
    writeEnd = ends[1];
    watcher_ = std::thread([this] { watch(); });
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm_);
    ::sigaction(SIGINT, &action, &previousInt_);
}

QuitSignals::~QuitSignals()
{
    if (!watcher_.joinable()) return;
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    ::sigaction(SIGINT, &previousInt_, nullptr);
    // The stop byte follows the handler restore, so no signal byte can come after it.
    const int end = writeEnd;
    (void)!::write(end, &kStop, 1);
    watcher_.join();
    writeEnd = -1;
    ::close(end);
    ::close(readEnd);
    readEnd = -1;
}

void QuitSignals::watch()
{
    for (;;) {
        char number = kStop;
        const ssize_t got = ::read(readEnd, &number, 1);
        if (got < 0 && errno == EINTR) continue;
        // A failed read or end of file ends the watcher, as the stop byte does.
        if (got <= 0 || number == kStop) return;
        // A second signal is only logged once, never posted twice.
        if (posted_.exchange(true)) continue;  // the quit is already under way
        Log::info("Quitting on signal " + std::to_string(static_cast<int>(number)));
        RunLoop::main().post([weak = std::weak_ptr(quit_)] {
            if (auto quit = weak.lock()) (*quit)();
        });
    }
}

}  // namespace platform
