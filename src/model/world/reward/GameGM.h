#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Grants to the player of what the game server hands out (compensation, redeem codes, daily-quest
// rewards). Holds no state. The add operations add exactly what they are given; callers check
// amounts that come from outside.
class GameGM {
public:
    using CardsHandler = std::function<void(std::vector<int32_t> monsterIds, bool ok)>;

    static std::shared_ptr<GameGM> shareInstance();

    // Moves the player's climb to that floor (1-based) of that normal tower; only ever forward.
    // False when the tower or floor is unknown or the player is already there or beyond.
    bool openTower(int32_t towerId, int32_t floorIndex);
    void setUserLv(int32_t level);
    void addRune(int32_t runeId);
    // Adds the monsters as cards; the handler gets the identifiers that were handled and an ok flag.
    void addMonsterCards(const std::vector<int32_t>& monsterIds, CardsHandler handler);
    void addExp(int32_t amount);
    void addPotion(int32_t amount);
    void addStarPotion(int32_t amount);
    void addAoeHealingPotion(int32_t amount);
    void addInvinciblePotion(int32_t amount);
    void addSoul(int32_t amount);
    void addDust(int32_t amount);
    void addKey(int32_t amount);
    bool openTowerCard(int32_t towerId, int32_t star);
    void addMonsterCard(int32_t monsterId, int32_t addStar);
};
