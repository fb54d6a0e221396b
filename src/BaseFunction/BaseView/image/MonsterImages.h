#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <optional>

// The pictures and colours of monsters and runes that the screens show. The names come from the
// static data (GameMonster's picture index); the pictures come through the image service, which
// the model may not reach.
class MonsterImages {
public:
    using ImagePtr = platform::ImagePtr;

    // "mo" + picture index: the full-body picture; nil when the index has no name.
    static ImagePtr getFullImage(int32_t monsterId, int32_t level);
    // "mt" + picture index: the picture of the tower views.
    static ImagePtr getTowerImage(int32_t monsterId, int32_t level);
    // "mb" + picture index: the square head picture of cards and boxes.
    static ImagePtr getBoxImage(int32_t monsterId, int32_t level);
    static ImagePtr getAttackTypeImg(int32_t attackType);
    static ImagePtr getRarityImg(int32_t rarity);
    // The text colour of rarity 1 to 5; nothing for any other value.
    static std::optional<platform::Color> getRarityColor(int32_t rarity);
    // "rune_%d".
    static ImagePtr getRuneImage(int32_t runeId);
};
