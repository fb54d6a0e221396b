/*
 * Turns monster, attack-type, rarity and rune identifiers into pictures. Monster pictures come
 * from the image service, named by a prefix plus the monster's picture index. The other pictures
 * load through ImageService::load by a formatted name, and rarities also map to name colours.
 */
#include "BaseFunction/BaseView/image/GameMonsterImage.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/ServiceManager.h"
#include "model/static/GameMonster.h"
#include "model/world/dungeon/GameDungeon.h"
#include "platform/foundation/Format.h"

#include <string>

platform::ImagePtr GameMonsterImage::byPrefix(const char* prefix, int32_t monsterId, int32_t level)
{
    const auto index = GameMonster::imageIndexText(monsterId, level);
    auto service = ServiceManager::getImageService();
    // Null when the kind and level have no picture index, or when the image service is not
    // available.
    if (!index || !service)
        return nullptr;
    // The name is the prefix followed by the index text, so "mo" and index text T ask for "moT".
    return service->getImageByName(prefix + *index);
}

platform::ImagePtr GameMonsterImage::getFullImage(int32_t monsterId, int32_t level) { return byPrefix("mo", monsterId, level); }

platform::ImagePtr GameMonsterImage::getBoxImage(int32_t monsterId, int32_t level) { return byPrefix("mb", monsterId, level); }

platform::ImagePtr GameMonsterImage::getTowerImage(int32_t monsterId, int32_t level) { return byPrefix("mt", monsterId, level); }

platform::ImagePtr GameMonsterImage::getAttackTypeImg(int32_t attackType)
{
    return ImageService::load(platform::format("monster_attack_type_%d", {attackType}));
}

std::optional<platform::Color> GameMonsterImage::getRarityColor(int32_t rarity)
{
    switch (rarity) {
    // Rarities 1 to 5 each map to one fixed name colour, from white upward.
    case 1: return platform::Color::rgb(255, 255, 255);
    case 2: return platform::Color::rgb(72, 139, 43);
    case 3: return platform::Color::rgb(54, 126, 182);
    case 4: return platform::Color::rgb(174, 112, 189);
    case 5: return platform::Color::rgb(253, 86, 13);
    default: return std::nullopt;
    }
}

platform::ImagePtr GameMonsterImage::getRarityImg(int32_t rarity)
{
    return ImageService::load(platform::format("monster_rarity_%d", {rarity}));
}

platform::ImagePtr GameMonsterImage::getRuneImage(int32_t runeId)
{
    return ImageService::load(platform::format("rune_%d", {runeId}));
}

std::optional<std::string> GameMonsterImage::getNetBoxImgUrl(int32_t monsterId, int32_t level)
{
    const std::string& base = GameDungeon::shareInstance()->imageUrl;
    auto name = GameMonster::getMonsterBoxImageName(monsterId, level);
    // Needs both the dungeons' base address and a box picture name. The result is base, name and
    // ".png" joined with nothing between.
    if (base.empty() || !name) return std::nullopt;
    return base + *name + ".png";
}
