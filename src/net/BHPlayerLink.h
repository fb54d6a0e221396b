#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the server client reads of the player's saved state and credits to it. The start-up plugs
// the player's state in; until then the defaults read an empty player and credit nothing, so the
// client still talks to the server but never invents a grant.
struct BHPlayerLink {
    enum class Item { healPotion, rebirthPotion, groupHealPotion, invinciblePotion, soul, dust, endlessKey };
    struct MonsterAtLevel {
        int32_t monsterId = 0;
        int32_t level = 0;
    };

    static BHPlayerLink& shared();
    static void plug(BHPlayerLink link);

    std::function<int32_t()> level = [] { return 1; };
    std::function<int32_t()> crystals = [] { return 0; };
    std::function<int32_t()> floorId = [] { return 0; };
    std::function<int32_t()> slotCount = [] { return 0; };
    std::function<void(int32_t)> setCrystals = [](int32_t) {};
    std::function<void(Item, int32_t)> addItem = [](Item, int32_t) {};
    std::function<void(int32_t)> addExp = [](int32_t) {};
    std::function<void(int32_t)> raiseLevel = [](int32_t) {};
    std::function<bool(int32_t tower, int32_t floor)> openTower = [](int32_t, int32_t) { return false; };
    // Each answers the display name, or nothing for an identifier the static data does not know.
    std::function<std::optional<std::string>(int32_t)> addRune = [](int32_t) { return std::nullopt; };
    std::function<std::optional<std::string>(int32_t)> unlockCardRecipe = [](int32_t) { return std::nullopt; };
    std::function<std::optional<std::string>(int32_t)> unlockRuneRecipe = [](int32_t) { return std::nullopt; };
    // Credits the cards of known monsters and hands back (monster id, name) of those credited.
    std::function<void(std::vector<int32_t>, std::function<void(std::vector<std::pair<int32_t, std::string>>)>)>
        addMonsterCards = [](std::vector<int32_t>, auto done) { done({}); };
    std::function<void()> countCheckIn = [] {};
    std::function<bool()> useCustomHead = [] { return false; };
    std::function<void(bool)> setUseCustomHead = [](bool) {};
    std::function<std::optional<MonsterAtLevel>()> topSlot = [] { return std::nullopt; };
    std::function<std::vector<MonsterAtLevel>()> slotMonsters = [] { return std::vector<MonsterAtLevel>{}; };
    std::function<std::string()> owner = [] { return std::string(); };
    std::function<std::string()> ownerNickName = [] { return std::string(); };
    std::function<void(const std::string& owner, const std::string& nickName)> setOwner = [](auto&, auto&) {};
    std::function<std::string()> appVersion = [] { return std::string(); };
    std::function<void()> save = [] {};
};
