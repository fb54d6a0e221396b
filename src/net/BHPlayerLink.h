#pragma once

#include "platform/foundation/Hook.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the server client reads of the player's saved state and credits to it. The start-up plugs
// the player's state in; a part still empty when used is a logged wiring fault that reads an empty
// (level 1) player and credits nothing, so the client still talks to the server but never invents
// a grant.
struct BHPlayerLink {
    enum class Item { healPotion, rebirthPotion, groupHealPotion, invinciblePotion, soul, dust, endlessKey };
    struct MonsterAtLevel {
        int32_t monsterId = 0;
        int32_t level = 0;
    };

    static BHPlayerLink& shared();
    static void plug(BHPlayerLink link);

    platform::Hook<int32_t()> level{"BHPlayerLink.level", [] { return 1; }};
    platform::Hook<int32_t()> crystals{"BHPlayerLink.crystals"};
    platform::Hook<int32_t()> floorId{"BHPlayerLink.floorId"};
    platform::Hook<int32_t()> slotCount{"BHPlayerLink.slotCount"};
    platform::Hook<void(int32_t)> setCrystals{"BHPlayerLink.setCrystals"};
    platform::Hook<void(Item, int32_t)> addItem{"BHPlayerLink.addItem"};
    platform::Hook<void(int32_t)> addExp{"BHPlayerLink.addExp"};
    platform::Hook<void(int32_t)> raiseLevel{"BHPlayerLink.raiseLevel"};
    platform::Hook<bool(int32_t tower, int32_t floor)> openTower{"BHPlayerLink.openTower"};
    // Each answers the display name, or nothing for an identifier the static data does not know.
    platform::Hook<std::optional<std::string>(int32_t)> addRune{"BHPlayerLink.addRune"};
    platform::Hook<std::optional<std::string>(int32_t)> unlockCardRecipe{"BHPlayerLink.unlockCardRecipe"};
    platform::Hook<std::optional<std::string>(int32_t)> unlockRuneRecipe{"BHPlayerLink.unlockRuneRecipe"};
    // Credits the cards of known monsters and hands back (monster id, name) of those credited.
    platform::Hook<void(std::vector<int32_t>, std::function<void(std::vector<std::pair<int32_t, std::string>>)>)>
        addMonsterCards{"BHPlayerLink.addMonsterCards", [](std::vector<int32_t>, auto done) { done({}); }};
    platform::Hook<void()> countCheckIn{"BHPlayerLink.countCheckIn"};
    platform::Hook<bool()> useCustomHead{"BHPlayerLink.useCustomHead"};
    platform::Hook<void(bool)> setUseCustomHead{"BHPlayerLink.setUseCustomHead"};
    platform::Hook<std::optional<MonsterAtLevel>()> topSlot{"BHPlayerLink.topSlot"};
    platform::Hook<std::vector<MonsterAtLevel>()> slotMonsters{"BHPlayerLink.slotMonsters"};
    platform::Hook<std::string()> owner{"BHPlayerLink.owner"};
    platform::Hook<std::string()> ownerNickName{"BHPlayerLink.ownerNickName"};
    platform::Hook<void(const std::string& owner, const std::string& nickName)> setOwner{"BHPlayerLink.setOwner"};
    platform::Hook<std::string()> appVersion{"BHPlayerLink.appVersion"};
    platform::Hook<void()> save{"BHPlayerLink.save"};
};
