#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <optional>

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

private:
    static platform::ImagePtr byPrefix(const char* prefix, int32_t monsterId, int32_t level);
};
