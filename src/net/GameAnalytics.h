#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"
#include "platform/foundation/Notification.h"

// The game's entry to the analytics and remote-configuration service: online parameters, the
// newer-version offer, page views by screen number and the game's event and currency records.
class GameAnalytics : public std::enable_shared_from_this<GameAnalytics> {
public:
    static std::shared_ptr<GameAnalytics> shareInstance();

    // Start, configuration and the update offer.
    void lunachAnalytics();
    void refreshConfig();
    void onlineConfigCallBack(const platform::Notification& notification);
    std::optional<std::string> getConfigValue(const std::string& key) const;
    int32_t getEndlessJumpAttackRate() const;
    bool isServerAvailable() const;
    bool isGameKeyLock() const;
    bool isEndlessLock() const { return false; }
    bool isEndlessTMLock() const { return false; }
    bool getDuomengADVisible() const;
    bool getYouMiADVisible() const;
    // An offer whose "update" is "YES" and whose "path" is an http or https address.
    void updateMethod(const Json& info);
    void alertViewClickedButtonAtIndex(int64_t index);
    void updateApp();
    const std::string& updateUrl() const { return updateUrl_; }
    // The offer waiting for the player's answer: {"version", "update_log"}; null when none.
    const Json& pendingUpdate() const { return pendingUpdate_; }

    // Page views.
    static std::optional<std::string> getViewName(int32_t screen);
    void beginLogPageView(int32_t screen);
    void endLogPageView(int32_t screen);

    // Levels, events and currencies.
    void startBattleGameTower(int32_t towerId);
    void startBattleGameFloor(int32_t floorId);
    void battleGameFloor(int32_t floorId, bool isWin);
    void battleFloor(int32_t floorId, bool isWin, int32_t usePotion, int32_t deadCount, int32_t round);
    void battleLottery(int32_t floorId);
    void exitBattle(int32_t floorId, int32_t token);
    void unlockSlot(int32_t token);
    void jumpMonsterUpdate(int32_t monsterId, int32_t token);
    void passTower(int32_t towerId);
    // The game's own notifications, observed from the launch on.
    void towerPassChanged(const platform::Notification& notification);
    void slotChanged(const platform::Notification& notification);
    void productChanged(const platform::Notification& notification);
    void startDungeon();
    void startEndless();
    void speedCollect(int32_t crystals);
    void buyItem(const std::string& item, int32_t amount, double price);
    void userItem(const std::string& item, int32_t amount, double price);
    void usePotion(int32_t count);
    void useGroupPotion(int32_t count);
    void payCash(double cash, int32_t amount);
    void payCash(double cash, const std::string& item, int32_t amount, double price);
    void bonus(const std::string& item, int32_t amount, double price, int32_t source);
    void bonusPotion(int32_t source, int32_t count);
    void bonusGroupPotion(int32_t source, int32_t count);
    void bonusrebornPotion(int32_t source, int32_t count);
    void bonusChip(int32_t source, int32_t count);
    void bonusCrystal(int32_t source, int32_t count);
    void bonusSoul(int32_t source, int32_t count);
    void bonusInvinciblePotion(int32_t source, int32_t count);
    void bonusEndlessKey(int32_t source, int32_t count);
    void bonusRune(int32_t runeId, int32_t source, int32_t count);
    void setUserLevel();
    void mixRecipe(const std::string& name);
    void mixPotion(int32_t type);

private:
    void event(const std::string& name, const std::string& label);
    void level(const char* kind, const std::string& name);
    void use(const std::string& item, int32_t amount, double price);
    // "12_Name": the monster's identifier and its localized name (empty for an unknown monster).
    static std::string monsterLabel(int32_t monsterId);

    std::string updateUrl_;
    Json pendingUpdate_;
};
