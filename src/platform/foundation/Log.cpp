/*
 * Sends each log line, under one mutex, to the installed sink or else to stderr with the level in
 * brackets. The mutex and the sink are function-local statics, so both exist on first use,
 * whatever the order of static initialization.
 */
#include "platform/foundation/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {
std::mutex& sinkMutex()
{
    static std::mutex lock;
    return lock;
}

Log::Sink& currentSink()
{
    static Log::Sink sink;
    return sink;
}

const char* levelName(Log::Level level)
{
    switch (level) {
    case Log::Level::info: return "info";
    case Log::Level::warn: return "warn";
    case Log::Level::error: return "error";
    }
    return "";
}
}  // namespace

void Log::info(std::string_view message) { write(Level::info, message); }
void Log::warn(std::string_view message) { write(Level::warn, message); }
void Log::error(std::string_view message) { write(Level::error, message); }

void Log::write(Level level, std::string_view message)
{
    std::lock_guard lock(sinkMutex());
    // The sink runs under the lock, so sink calls from several threads never overlap.
    if (currentSink())
        currentSink()(level, message);
    else
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

void Log::setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    currentSink() = std::move(sink);
}

}  // namespace platform
