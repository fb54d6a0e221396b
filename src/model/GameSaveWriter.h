#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/foundation/SerialQueue.h"

// Writes saved entries on one serial queue, so saves finish in the order they were made. One save
// may hold several entries (the player with its companions); they are written in one store
// transaction, one durable commit. An entry of a queued save that a newer save of the same entry
// has overtaken is skipped, so a newer save is never overwritten by an older one. A synchronous
// save runs after the queued ones and waits for them. A save made while its thread holds the store's
// writes (platform::KeyValueStore::Hold) writes them in its transaction.
class GameSaveWriter {
public:
    struct Entry {
        std::string key;
        Json dictionary;  // the snapshot taken by the caller
    };

    static std::shared_ptr<GameSaveWriter> shareInstance();
    ~GameSaveWriter();

    // Each dictionary is written as compact JSON, encrypted and stored under its key.
    void save(const std::string& key, Json dictionary, bool async);
    void save(std::vector<Entry> entries, bool async);
    void waitUntilIdle();

    // The compact JSON text of a save dictionary; nothing when JSON cannot hold a value.
    static std::optional<std::string> jsonText(const Json& dictionary);

private:
    struct Queued {
        Entry entry;
        uint64_t generation;
    };

    void write(const std::vector<Queued>& queued, const platform::KeyValueStore::HeldWrites& held);

    std::mutex lock_;
    std::map<std::string, uint64_t> latest_;  // the newest save's generation of each entry
    platform::SerialQueue queue_{"GameData.SaveData"};
};
