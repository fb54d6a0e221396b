#include "BaseFunction/BaseView/image/MonsterImages.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/ServiceManager.h"
#include "model/static/GameMonster.h"
#include "platform/foundation/Format.h"

#include <array>
#include <string>

namespace {
platform::ImagePtr byName(const std::string& prefix, int32_t monsterId, int32_t level)
{
    const auto index = GameMonster::imageIndexText(monsterId, level);
    const auto service = ServiceManager::getImageService();
    if (!index || !service) return nullptr;
    return service->getImageByName(prefix + *index);
}
}  // namespace

platform::ImagePtr MonsterImages::getFullImage(int32_t monsterId, int32_t level)
{
    return byName("mo", monsterId, level);
}

platform::ImagePtr MonsterImages::getTowerImage(int32_t monsterId, int32_t level)
{
    return byName("mt", monsterId, level);
}

platform::ImagePtr MonsterImages::getBoxImage(int32_t monsterId, int32_t level)
{
    return byName("mb", monsterId, level);
}

platform::ImagePtr MonsterImages::getAttackTypeImg(int32_t attackType)
{
    return ImageService::load(platform::format("monster_attack_type_%d", {attackType}));
}

platform::ImagePtr MonsterImages::getRarityImg(int32_t rarity)
{
    return ImageService::load(platform::format("monster_rarity_%d", {rarity}));
}

std::optional<platform::Color> MonsterImages::getRarityColor(int32_t rarity)
{
    static const std::array<platform::Color, 5> colors = {
        platform::Color::rgb(255, 255, 255), platform::Color::rgb(72, 139, 43), platform::Color::rgb(54, 126, 182),
        platform::Color::rgb(174, 112, 189), platform::Color::rgb(253, 86, 13)};
    if (rarity < 1 || rarity > 5) return std::nullopt;
    return colors[static_cast<size_t>(rarity - 1)];
}

platform::ImagePtr MonsterImages::getRuneImage(int32_t runeId)
{
    return ImageService::load(platform::format("rune_%d", {runeId}));
}
