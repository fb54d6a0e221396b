#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <optional>
#include <string>

// The pictures and colours of the static monsters and runes, which the model (free of drawing) leaves to the
// screens: full pictures, head pictures, rarity and attack-type badges, rarity colours.
class GameMonsterImage {
public:
    // The monster's full picture at a level index; nil when the package or the downloads hold none.
    static platform::ImagePtr getFullImage(int32_t monsterId, int32_t level);
    // The package picture of the monster's head; nil when the package holds none.
    static platform::ImagePtr getBoxImage(int32_t monsterId, int32_t level);
    // The image server's address of the head of a monster added by a downloaded dungeon; nothing
    // without the dungeons' image address.
    static std::optional<std::string> getNetBoxImgUrl(int32_t monsterId, int32_t level);
    // The text colour of a rarity 1 to 5; nothing for any other value.
    static std::optional<platform::Color> getRarityColor(int32_t rarity);
    static platform::ImagePtr getRarityImg(int32_t rarity);
    static platform::ImagePtr getAttackTypeImg(int32_t attackType);
    // The picture "rune_<id>" of a rune.
    static platform::ImagePtr getRuneImage(int32_t runeId);
};
