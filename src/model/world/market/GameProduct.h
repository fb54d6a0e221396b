#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One product of the market's catalogue, or one item granted by a purchase, a ladder step or the
// daily check-in. Never saved.
class GameProduct {
public:
    // Product types.
    static constexpr int64_t typeCrystal = 1;
    static constexpr int64_t typePotion = 2;
    static constexpr int64_t typeTreasure = 3;
    static constexpr int64_t typeRuneTreasure = 4;
    static constexpr int64_t typeRebornPotion = 5;
    static constexpr int64_t typeGroupHealPotion = 6;
    static constexpr int64_t typeRune = 7;
    static constexpr int64_t typeFirstElement = 8;
    static constexpr int64_t typeLastElement = 12;
    static constexpr int64_t typeInvinciblePotion = 13;
    static constexpr int64_t typeSoul = 15;
    static constexpr int64_t typeDust = 16;
    static constexpr int64_t typeMonsterCard = 17;

    // Cash types.
    static constexpr int64_t cashMoney = 0;
    static constexpr int64_t cashCrystal = 1;

    std::optional<std::string> identifier;  // store id of a pack; rune or monster id of a granted rune or card
    std::string productName;
    std::optional<std::string> productDescription;
    int64_t productType = 0;
    int64_t cashType = 0;
    float price = 0;
    int32_t originalCount = 0;
    int32_t count = 0;
    std::optional<std::string> cutOffDesc;
    std::string itemName;

    // A granted item: type, count (also its base count) and identifier.
    static std::shared_ptr<GameProduct> createGranted(int64_t productType, int32_t count,
                                                      std::optional<std::string> identifier);

    // The price as the mall shows it: crystals without decimals, money in the store's or the
    // edition's currency, "free" for a money product without a price.
    std::string getLocalPriceDisplay() const;
    // The monster's or rune's name for a granted card or rune, the type's name otherwise.
    std::optional<std::string> getDislpayName() const;
    // Credits `count` of the product to the player.
    void reward() const;

    // The money price in the edition's own format, for a pack the store has not priced yet.
    static std::string localMoneyText(double price);
    // A counter plus an amount, held within the 32-bit range.
    static int32_t clampedSum(int32_t current, int64_t added);

private:
    // The granted rune or monster id; 0 when the identifier is missing or not a number.
    int32_t identifierNumber() const;
};
