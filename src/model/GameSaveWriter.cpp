/*
 * Writes save snapshots on one serial queue. Each save stamps every entry with a per-key
 * generation under a lock. It also takes the calling thread's held store writes, so they land in
 * the same transaction. When the queued task runs, write drops entries a newer save has overtaken
 * and turns the rest into JSON text. It then hands that text and the held writes to AppDataHelper
 * in one call.
 */
#include "model/GameSaveWriter.h"

#include "BaseFunction/AppDataHelper.h"
#include "model/static/StaticDataCheck.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/SharedInstance.h"

std::shared_ptr<GameSaveWriter> GameSaveWriter::shareInstance()
{
    return platform::SharedInstance<GameSaveWriter>::get();
}

GameSaveWriter::~GameSaveWriter()
{
    // Queued tasks capture this, so the destructor waits for them.
    waitUntilIdle();
}

void GameSaveWriter::save(const std::string& key, Json dictionary, bool async)
{
    std::vector<Entry> entries;
    entries.push_back({key, std::move(dictionary)});
    save(std::move(entries), async);
}

void GameSaveWriter::save(std::vector<Entry> entries, bool async)
{
    // When static data is unreadable, every entry is logged and dropped; nothing is queued and the
    // held writes are not taken.
    if (auto unreadable = StaticDataCheck::shareInstance()->unreadableFile()) {
        for (const auto& entry : entries)
            platform::Log::error("\"" + entry.key + "\" is not saved: the static data file " + *unreadable + " cannot be read");
        return;
    }
    std::vector<Queued> queued;
    {
        std::lock_guard guard(lock_);
        for (auto& entry : entries) {
            // Example: two quick saves of one key get generations 1 and 2. When the first task
            // runs, 1 < 2, so that entry is skipped.
            const uint64_t generation = ++latest_[entry.key];
            queued.push_back({std::move(entry), generation});
        }
    }
    // The held writes are taken now, on the calling thread, not when the task runs.
    auto task = [this, queued = std::move(queued), held = platform::KeyValueStore::standard().takeHeldWrites()] {
        write(queued, held);
    };
    if (async)
        queue_.async(std::move(task));
    else
        queue_.sync(task);
}

void GameSaveWriter::waitUntilIdle()
{
    queue_.waitUntilIdle();
}

std::optional<std::string> GameSaveWriter::jsonText(const Json& dictionary)
{
    try {
        return dictionary.dump();
    } catch (const Json::exception& error) {
        platform::Log::error(std::string("save dictionary cannot be written as JSON: ") + error.what());
        return std::nullopt;
    }
}

void GameSaveWriter::write(const std::vector<Queued>& queued, const platform::KeyValueStore::HeldWrites& held)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [entry, generation] : queued) {
        {
            std::lock_guard guard(lock_);
            if (generation < latest_[entry.key])
                continue;  // a newer save of this entry is queued behind this one
        }
        auto text = jsonText(entry.dictionary);
        if (text && !text->empty())
            texts.emplace_back(entry.key, std::move(*text));
    }
    // When every entry was skipped and nothing was held, the store is not touched.
    if (!texts.empty() || !held.empty())
        AppDataHelper::shareInstance()->saveGameEntries(texts, held);
}
