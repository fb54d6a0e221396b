#include "model/GameSaveWriter.h"

#include "BaseFunction/AppDataHelper.h"
#include "model/static/StaticDataCheck.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/SharedInstance.h"

GameSaveWriter::Entry::Entry(const std::string& key) : queue("GameData.SaveData." + key) {}

std::shared_ptr<GameSaveWriter> GameSaveWriter::shareInstance()
{
    return platform::SharedInstance<GameSaveWriter>::get();
}

GameSaveWriter::~GameSaveWriter()
{
    waitUntilIdle();
}

GameSaveWriter::Entry& GameSaveWriter::entryFor(const std::string& key)
{
    std::lock_guard guard(lock_);
    auto& entry = entries_[key];
    if (!entry)
        entry = std::make_unique<Entry>(key);
    return *entry;
}

void GameSaveWriter::save(const std::string& key, Json dictionary, bool async)
{
    if (auto unreadable = StaticDataCheck::shareInstance()->unreadableFile()) {
        platform::Log::error("\"" + key + "\" is not saved: the static data file " + *unreadable + " cannot be read");
        return;
    }
    Entry& entry = entryFor(key);
    const uint64_t generation = ++*entry.latest;
    auto task = [latest = entry.latest, generation, key, dictionary = std::move(dictionary)] {
        if (generation < latest->load())
            return;  // a newer save of this entry is queued behind this one
        write(key, dictionary);
    };
    if (async)
        entry.queue.async(std::move(task));
    else
        entry.queue.sync(task);
}

void GameSaveWriter::waitUntilIdle()
{
    std::lock_guard guard(lock_);
    for (auto& [key, entry] : entries_)
        entry->queue.waitUntilIdle();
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

void GameSaveWriter::write(const std::string& key, const Json& dictionary)
{
    auto text = jsonText(dictionary);
    if (!text || text->empty())
        return;
    AppDataHelper::shareInstance()->saveGameData(key, *text);
}
