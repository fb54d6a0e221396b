#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/JsonFwd.h"
#include "platform/foundation/Notification.h"

// One daily quest handed out by the game server: raise a named counter of BHShareData by `need`.
// From its creation the record follows increases of that counter, reports each step to the
// server and announces when it is complete and its reward not yet taken. Never saved.
class DailyQuest : public std::enable_shared_from_this<DailyQuest> {
public:
    static std::shared_ptr<DailyQuest> parse(const Json& dictionary);
    DailyQuest() = default;
    ~DailyQuest();

    void init();
    bool isCompleted() const { return progress >= need; }
    void onShareDataIncreased(const platform::Notification& notification);

    int32_t questId = 0;
    std::string questName;
    std::string questDesc;
    std::string property;
    int32_t progress = 0;
    int32_t need = 0;
    int32_t exp = 0;
    int32_t crystals = 0;
    std::optional<std::string> potions;  // counts by position, comma-separated
    bool hasReward = false;
};
