#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <optional>

// The pictures of a monster (GameMonster's class operations that answer images; the model itself
// draws nothing). The index of a monster level is GameMonster::imageIndexText; a level without an
// index, or a picture the package and the downloads lack, gives nullptr.
class MonsterImages {
public:
    // "mo" + index: the full picture.
    static platform::ImagePtr getFullImage(int32_t monsterId, int32_t level);
    // "mt" + index: the picture on the tower floors.
    static platform::ImagePtr getTowerImage(int32_t monsterId, int32_t level);
    // "mb" + index: the head picture.
    static platform::ImagePtr getBoxImage(int32_t monsterId, int32_t level);
    static platform::ImagePtr getAttackTypeImg(int32_t attackType);
    static platform::ImagePtr getRarityImg(int32_t rarity);
    // The name colour of a rarity 1 to 5; nothing outside.
    static std::optional<platform::Color> getRarityColor(int32_t rarity);
};
