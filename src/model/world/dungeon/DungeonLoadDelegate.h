#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class DungeonItem;

// The dungeon list screen's side of the dungeon mode: list, download progress and cool-down
// answers. Every operation is optional; the defaults do nothing.
class DungeonLoadDelegate {
public:
    virtual ~DungeonLoadDelegate() = default;
    virtual void onDungeonListLoaded(const std::vector<std::shared_ptr<DungeonItem>>& /*list*/, bool /*isSuccess*/) {}
    virtual void onDungeonProcess(const std::shared_ptr<DungeonItem>& /*item*/) {}
    // The cool-down answer; -1 when the query failed.
    virtual void onCheckDungeonDate(int32_t /*value*/) {}
    virtual void onDungeonLoaded(const std::shared_ptr<DungeonItem>& /*item*/) {}
};
