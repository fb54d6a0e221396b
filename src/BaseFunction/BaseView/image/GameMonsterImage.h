#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <optional>
#include <string>

// The pictures of a monster kind by identifier and level: the full picture ("mo"), the head
// ("mb") and the tower picture ("mt") of the picture index, from the package or from a downloaded
// dungeon; the attack-type icon and the rarity colour of the names.
class GameMonsterImage {
public:
    static platform::ImagePtr getFullImage(int32_t monsterId, int32_t level);
    static platform::ImagePtr getBoxImage(int32_t monsterId, int32_t level);
    static platform::ImagePtr getTowerImage(int32_t monsterId, int32_t level);
    static platform::ImagePtr getAttackTypeImg(int32_t attackType);
    // None outside the rarities 1 to 5.
    static std::optional<platform::Color> getRarityColor(int32_t rarity);
    static platform::ImagePtr getRarityImg(int32_t rarity);
    // The picture "rune_<id>" of a rune.
    static platform::ImagePtr getRuneImage(int32_t runeId);
    // The image server's address of the head of a monster added by a downloaded dungeon; nothing
    // without the dungeons' image address.
    static std::optional<std::string> getNetBoxImgUrl(int32_t monsterId, int32_t level);

private:
    static platform::ImagePtr byPrefix(const char* prefix, int32_t monsterId, int32_t level);
};
