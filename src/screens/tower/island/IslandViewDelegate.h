#pragma once

class IslandView;

// Told when the player taps an island.
class IslandViewDelegate {
public:
    virtual ~IslandViewDelegate() = default;
    virtual void onClick(IslandView* island) {}
};
