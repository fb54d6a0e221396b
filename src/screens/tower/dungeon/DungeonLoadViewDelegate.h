#pragma once

// Told when the dungeon download popup has closed: YES when both files are loaded.
class DungeonLoadViewDelegate {
public:
    virtual ~DungeonLoadViewDelegate() = default;
    virtual void onProcessLoaded(bool isLoaded) {}
};
