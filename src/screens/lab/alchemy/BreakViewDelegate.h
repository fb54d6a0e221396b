#pragma once

// The owner of a break popup, which leads the player to the mall when crystals lack.
class BreakViewDelegate {
public:
    virtual ~BreakViewDelegate() = default;
    virtual void navigateMall() = 0;
};
