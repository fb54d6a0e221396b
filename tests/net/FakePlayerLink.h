#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "net/BHPlayerLink.h"

namespace brinhold_test {

// A player for the server client's tests: plain counters behind the player link, with a record
// of what was credited and how often the game was saved.
struct FakePlayerLink {
    int32_t level = 3;
    int32_t crystals = 0;
    int32_t exp = 0;
    std::map<BHPlayerLink::Item, int32_t> items;
    std::vector<std::pair<int32_t, int32_t>> openedTowers;
    std::vector<int32_t> knownRunes;  // runes the static data knows
    std::vector<int32_t> runes;
    std::vector<int32_t> knownMonsters;  // monsters whose cards can be credited
    std::vector<int32_t> cards;
    int checkIns = 0;
    int saves = 0;
    bool useCustomHead = false;
    std::optional<BHPlayerLink::MonsterAtLevel> topSlot;
    std::vector<BHPlayerLink::MonsterAtLevel> slots;
    std::string owner;
    std::string ownerNickName;

    // Plugs this player in; it must outlive the test's use of the link.
    void plug();
};

inline void FakePlayerLink::plug() {
    BHPlayerLink link;
    link.level = [this] { return level; };
    link.crystals = [this] { return crystals; };
    link.setCrystals = [this](int32_t value) { crystals = value; };
    link.addItem = [this](BHPlayerLink::Item item, int32_t count) { items[item] += count; };
    link.addExp = [this](int32_t value) { exp += value; };
    link.raiseLevel = [this](int32_t value) { level = value; };
    link.openTower = [this](int32_t tower, int32_t floor) {
        openedTowers.emplace_back(tower, floor);
        return true;
    };
    link.addRune = [this](int32_t id) -> std::optional<std::string> {
        if (std::find(knownRunes.begin(), knownRunes.end(), id) == knownRunes.end()) return std::nullopt;
        runes.push_back(id);
        return "rune" + std::to_string(id);
    };
    link.addMonsterCards = [this](std::vector<int32_t> ids, auto done) {
        std::vector<std::pair<int32_t, std::string>> credited;
        for (int32_t id : ids) {
            if (std::find(knownMonsters.begin(), knownMonsters.end(), id) == knownMonsters.end()) continue;
            cards.push_back(id);
            credited.emplace_back(id, "monster" + std::to_string(id));
        }
        done(std::move(credited));
    };
    link.countCheckIn = [this] { ++checkIns; };
    link.useCustomHead = [this] { return useCustomHead; };
    link.setUseCustomHead = [this](bool value) { useCustomHead = value; };
    link.topSlot = [this] { return topSlot; };
    link.slotMonsters = [this] { return slots; };
    link.owner = [this] { return owner; };
    link.ownerNickName = [this] { return ownerNickName; };
    link.setOwner = [this](const std::string& id, const std::string& nickName) {
        owner = id;
        ownerNickName = nickName;
    };
    link.appVersion = [] { return std::string("1.0.2"); };
    link.save = [this] { ++saves; };
    BHPlayerLink::plug(std::move(link));
}

}  // namespace brinhold_test
