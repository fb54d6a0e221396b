#pragma once

// The battle screen, told which closing button of the raffle was pressed.
class RaffleViewDelegate {
public:
    virtual ~RaffleViewDelegate() = default;
    // The answer is not used.
    virtual bool onCloseButtonClicked(bool isNext, bool isRebattle) = 0;
};
