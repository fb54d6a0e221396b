/*
 * Answers monster pictures and rarity colours. The three monster pictures join a prefix to
 * GameMonster's image index and use getImageByName, so language and colour mode play no part;
 * attack type and rarity icons go through ImageService::load and its full variant search instead.
 */
#include "BaseFunction/BaseView/image/MonsterImages.h"

#include "BaseFunction/ServiceManager.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/static/GameMonster.h"
#include "platform/foundation/Format.h"

namespace {
platform::ImagePtr byName(const char* prefix, int32_t monsterId, int32_t level)
{
    auto index = GameMonster::imageIndexText(monsterId, level);
    auto service = ServiceManager::getImageService();
    // A level without index text, or no registered image service, gives nullptr before any lookup.
    return index && service ? service->getImageByName(prefix + *index) : nullptr;
}
}  // namespace

platform::ImagePtr MonsterImages::getFullImage(int32_t monsterId, int32_t level) { return byName("mo", monsterId, level); }

platform::ImagePtr MonsterImages::getTowerImage(int32_t monsterId, int32_t level) { return byName("mt", monsterId, level); }

platform::ImagePtr MonsterImages::getBoxImage(int32_t monsterId, int32_t level) { return byName("mb", monsterId, level); }

platform::ImagePtr MonsterImages::getAttackTypeImg(int32_t attackType)
{
    // attackType 3 becomes the base name "monster_attack_type_3".
    return ImageService::load(platform::format("monster_attack_type_%d", {attackType}));
}

platform::ImagePtr MonsterImages::getRarityImg(int32_t rarity)
{
    return ImageService::load(platform::format("monster_rarity_%d", {rarity}));
}

std::optional<platform::Color> MonsterImages::getRarityColor(int32_t rarity)
{
    switch (rarity) {
    case 1: return platform::Color::rgb(255, 255, 255);
    case 2: return platform::Color::rgb(72, 139, 43);
    case 3: return platform::Color::rgb(54, 126, 182);
    case 4: return platform::Color::rgb(174, 112, 189);
    case 5: return platform::Color::rgb(253, 86, 13);
    default: return std::nullopt;
    }
}
