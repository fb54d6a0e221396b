#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/foundation/Json.h"
#include "platform/foundation/SerialQueue.h"

// Writes saved entries: one serial queue per entry, so saves of one entry finish in the order
// they were made and a newer save is never overwritten by an older one. A queued save that a newer
// one has overtaken is skipped. A synchronous save runs after the queued ones and waits for them.
class GameSaveWriter {
public:
    static std::shared_ptr<GameSaveWriter> shareInstance();
    ~GameSaveWriter();

    // `dictionary` is the snapshot taken by the caller; it is written as compact JSON, encrypted and
    // stored under `key`.
    void save(const std::string& key, Json dictionary, bool async);
    void waitUntilIdle();

    // The compact JSON text of a save dictionary; nothing when JSON cannot hold a value.
    static std::optional<std::string> jsonText(const Json& dictionary);

private:
    struct Entry {
        explicit Entry(const std::string& key);
        platform::SerialQueue queue;
        std::shared_ptr<std::atomic<uint64_t>> latest = std::make_shared<std::atomic<uint64_t>>(0);
    };

    Entry& entryFor(const std::string& key);
    static void write(const std::string& key, const Json& dictionary);

    std::mutex lock_;
    std::map<std::string, std::unique_ptr<Entry>> entries_;
};
