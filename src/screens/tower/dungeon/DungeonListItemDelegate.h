#pragma once

#include <memory>

class DungeonItem;

// Told which dungeon row's enter button was tapped: free or paid.
class DungeonListItemDelegate {
public:
    virtual ~DungeonListItemDelegate() = default;
    virtual void onCallClick(const std::shared_ptr<DungeonItem>& item) {}
    virtual void onBuyClick(const std::shared_ptr<DungeonItem>& item) {}
};
