#pragma once

#include <memory>
#include <vector>

class SlotInfo;
class VsCardViewDelegate;
class VsItem;
namespace platform {
class View;
}

// The choosing rules shared by the dungeon versus popup and its full-screen form: at most three
// offers, never one monster twice, and the positions 0, 1, 2 handed out in the order of choosing
// (a freed position goes to the next choice). The offers carry the choice themselves.
class DungeonVsChoice {
public:
    using Offers = std::vector<std::shared_ptr<VsItem>>;
    enum class Outcome { ignored, repeated, changed };

    // A tap on an offer: ignored without a sound when three others are chosen; otherwise sound 4,
    // then refused when the same monster is chosen already, or flipped with its slot.
    static Outcome choose(const Offers& offers, const std::shared_ptr<VsItem>& item);
    // The chosen offers and their slots (with their positions), in the order of the offers.
    static Offers selectedItems(const Offers& offers);
    static std::vector<std::shared_ptr<SlotInfo>> selectedSlots(const Offers& offers);
    // One dungeon card per offer from y top, three to a row, marked when chosen; answers the height
    // the cards take (their bottom + 10, or top without cards).
    static float layCards(platform::View& cardsView, const Offers& offers, float top,
                          const std::shared_ptr<VsCardViewDelegate>& delegate);
};
