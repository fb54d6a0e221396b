#pragma once

class RaffleIconView;

// The owner of reward cards hears when the player turns one.
class IconViewDelegate {
public:
    virtual ~IconViewDelegate() = default;
    // The player's touch starts turning a face-down card.
    virtual void onIconViewFlipBegan(RaffleIconView* view) = 0;
    // That card has turned and shows its name.
    virtual void onIconViewFlipEnd(RaffleIconView* view) = 0;
};
