/*
 * Applies the choosing rules as static functions over the offer list. Each offer's selection flag
 * and position, copied onto its slot, hold the whole choice, so no state lives in this class.
 * choose changes one offer, selectedItems and selectedSlots read the choice back, and layCards
 * builds the marked cards for a screen.
 */
#include "screens/battle/DungeonVsChoice.h"

#include "BaseFunction/SoundId.h"
#include "BaseFunction/SoundEngine.h"
#include "model/monster/SlotInfo.h"
#include "model/world/dungeon/VsItem.h"
#include "screens/battle/DungeonCardView.h"

#include <algorithm>

namespace {
// Each card is tagged 10000 plus its offer's index, so a card can be found from that index.
constexpr int kCardTag = 10000;
constexpr int kMaxChosen = 3;
}  // namespace

DungeonVsChoice::Outcome DungeonVsChoice::choose(const Offers& offers, const std::shared_ptr<VsItem>& item)
{
    if (!item)
        return Outcome::ignored;
    const auto chosen = selectedItems(offers);
    const bool isChosen = std::find(chosen.begin(), chosen.end(), item) != chosen.end();
    // This check runs before the sound, so a tap on a fourth offer is silent.
    if (static_cast<int>(chosen.size()) >= kMaxChosen && !isChosen)
        return Outcome::ignored;
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    // The click sound has already played when a second pick of the same monster is refused.
    if (!isChosen && std::any_of(chosen.begin(), chosen.end(), [&](const auto& other) { return other->monsterId == item->monsterId; }))
        return Outcome::repeated;
    // The position is the lowest one no chosen offer holds. For example, with 0 and 2 taken the
    // new choice gets 1; with all three taken it stays 0.
    int32_t position = 0;
    for (int32_t p = 0; p < kMaxChosen; ++p)
        if (std::none_of(chosen.begin(), chosen.end(), [p](const auto& other) { return other->vsIndex == p; })) {
            position = p;
            break;
        }
    item->isSelected = !item->isSelected;
    item->vsIndex = position;
    // The flag and position are copied onto the offer's slot, when it has one.
    if (auto slot = item->loadSlotInfo()) {
        slot->isSelected = item->isSelected;
        slot->vsIndex = position;
    }
    return Outcome::changed;
}

DungeonVsChoice::Offers DungeonVsChoice::selectedItems(const Offers& offers)
{
    Offers chosen;
    for (const auto& item : offers)
        if (item->isChosen())
            chosen.push_back(item);
    return chosen;
}

std::vector<std::shared_ptr<SlotInfo>> DungeonVsChoice::selectedSlots(const Offers& offers)
{
    std::vector<std::shared_ptr<SlotInfo>> slots;
    for (const auto& item : selectedItems(offers))
        if (item->slotInfo) {
            // The offer's position is written into its slot before the slot is returned.
            item->slotInfo->vsIndex = item->vsIndex;
            slots.push_back(item->slotInfo);
        }
    return slots;
}

float DungeonVsChoice::layCards(platform::View& cardsView, const Offers& offers, float top,
                                const std::shared_ptr<VsCardViewDelegate>& delegate)
{
    const auto chosen = selectedSlots(offers);
    // Without offers, the answer is top.
    float x = 3, y = top, bottom = top;
    for (size_t i = 0; i < offers.size(); ++i) {
        const auto& item = offers[i];
        // Cards are 103×120, placed 106 apart across and 123 apart down, three to a row. For
        // example, offer i 4 sits at x 109 and y top+123.
        auto card = DungeonCardView::initWithData({x, y, 103, 120}, item->monsterId, item->monsterLevel, item);
        if (auto slot = item->loadSlotInfo()) {
            card->updateHpAndAttack(slot->getHp(), slot->getAttack());
            // A card is marked when its slot is among the chosen slots.
            card->setIsSelected(std::find(chosen.begin(), chosen.end(), slot) != chosen.end());
        }
        card->delegate = delegate;
        card->setTag(kCardTag + static_cast<int>(i));
        cardsView.addSubview(card);
        // bottom is the current row's top plus the card height and 10.
        bottom = y + 120 + 10;
        x += 106;
        if (i % 3 == 2) {
            x = 3;
            y += 123;
        }
    }
    return bottom;
}
