/*
 * Loads, builds and saves the player's record. didCreate fills the shared instance from the stored
 * "GameData" entry or starts a new game, with announcements held back while it does. Each counter
 * from GAMEDATA_COUNTERS keeps a plain field plus an encoded shadow in crsValue, and its getter
 * prefers the shadow. initTowerBox and initDungeonBox add missing monster boxes and cards, so they
 * serve loaded saves as well as new ones. saveObject writes the player together with its dungeon
 * and endless companions as one GameSaveWriter batch.
 */
#include "model/player/GameData.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/GameSaveWriter.h"
#include "model/alchemy/BHAlchemist.h"
#include "model/static/GameInfo.h"
#include "model/static/TowerList.h"
#include "model/static/GameFloor.h"
#include "model/static/GameRecipe.h"
#include "model/static/GameExp.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/SlotInfo.h"
#include "model/player/CounterShadow.h"
#include "model/player/GameDataExtend.h"
#include "model/player/SavedGameLoss.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/GameEndless.h"
#include "model/world/field/GameField.h"
#include "model/world/quest/BHAchievementManager.h"
#include "model/world/quest/GameQuestManager.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/SharedInstance.h"
#include "model/cloud/CloudData.h"
#include "model/cloud/GameDataCloudItem.h"
#include "model/world/market/GameMarket.h"

// The getter is not const because reading can repair the shadow through the setter; the const_cast
// lets the table's const accessor call it.
#define GAMEDATA_COUNTER_PROPERTY(name, Name)                           \
    table.add(#name, &GameData::name, &GameData::set##Name)             \
        .get([](const GameData& d) { return const_cast<GameData&>(d).get##Name(); });

VORLITH_PROPERTIES(GameData)
{
    GAMEDATA_COUNTER_PROPERTY(token, Token)
    GAMEDATA_COUNTER_PROPERTY(endlessKey, EndlessKey)
    GAMEDATA_COUNTER_PROPERTY(chip, Chip)
    GAMEDATA_COUNTER_PROPERTY(potion, Potion)
    GAMEDATA_COUNTER_PROPERTY(potion1, Potion1)
    GAMEDATA_COUNTER_PROPERTY(potion2, Potion2)
    GAMEDATA_COUNTER_PROPERTY(potion3, Potion3)
    GAMEDATA_COUNTER_PROPERTY(soul, Soul)
    GAMEDATA_COUNTER_PROPERTY(level, Level)
    GAMEDATA_COUNTER_PROPERTY(exp, Exp)
    GAMEDATA_COUNTER_PROPERTY(energyCount, EnergyCount)
    GAMEDATA_COUNTER_PROPERTY(energyMax, EnergyMax)
    GAMEDATA_COUNTER_PROPERTY(towerId, TowerId)
    GAMEDATA_COUNTER_PROPERTY(floorId, FloorId)
    GAMEDATA_COUNTER_PROPERTY(nightmareTowerId, NightmareTowerId)
    GAMEDATA_COUNTER_PROPERTY(nightmareFloorId, NightmareFloorId)
    table.add("isNewer", &GameData::isNewer);
    GAMEDATA_COUNTER_PROPERTY(energy1, Energy1)
    GAMEDATA_COUNTER_PROPERTY(energy2, Energy2)
    GAMEDATA_COUNTER_PROPERTY(energy3, Energy3)
    GAMEDATA_COUNTER_PROPERTY(energy4, Energy4)
    GAMEDATA_COUNTER_PROPERTY(energy5, Energy5)
    GAMEDATA_COUNTER_PROPERTY(dust, Dust)
    table.add("crsValue", &GameData::crsValue);
    table.add("treasureRepeatCount", &GameData::treasureRepeatCount);
    table.add("currentVersion", &GameData::currentVersion);
    table.add("slotLists", &GameData::slotLists);
    table.add("boxs", &GameData::boxs);
    table.add("recipes", &GameData::recipes);
    table.add("existArray", &GameData::existArray);
    table.add("runeArray", &GameData::runeArray);
    table.add("energyChargeStartTime", &GameData::energyChargeStartTime);
    table.add("crystalRestoreStartTime", &GameData::crystalRestoreStartTime);
    table.add("selectTowerId", &GameData::selectTowerId);
    table.add("selNightmareTowerId", &GameData::selNightmareTowerId);
    table.add("selectFloorId", &GameData::selectFloorId);
    table.add("selNightmareFloorId", &GameData::selNightmareFloorId);
    table.add("towerType", &GameData::towerType);
    table.add("callMonsterId", &GameData::callMonsterId);
    table.add("isBattleTipShowed", &GameData::isBattleTipShowed);
    table.add("monsterBloodTime", &GameData::monsterBloodTime);
    table.add("owner", &GameData::owner);
    table.add("ownerNickName", &GameData::ownerNickName);
    table.add("normalTowerCount", &GameData::normalTowerCount);
    table.add("nightmareTowerCount", &GameData::nightmareTowerCount);
    table.add("dungeonTowerCount", &GameData::dungeonTowerCount);
    table.add("endlessTowerCount", &GameData::endlessTowerCount);
    GAMEDATA_COUNTER_PROPERTY(accumulation2, Accumulation2)
    table.add("useCustomHead", &GameData::useCustomHead);
    table.add("recipeStates", &GameData::recipeStates);
    table.add("purchaseProgress", &GameData::purchaseProgress);
    table.add("isRefuseRestore", &GameData::isRefuseRestore);
}

#define GAMEDATA_COUNTER_DEFINITION(name, Name)                                                  \
    void GameData::set##Name(int32_t value)                                                      \
    {                                                                                            \
        name##_ = value;                                                                         \
        setEncValue(value, #name);                                                               \
        onPropertyChanged(#name);                                                                \
    }                                                                                            \
    int32_t GameData::get##Name() { return CounterShadow::read(*this, #name, name##_, &GameData::set##Name); }

GAMEDATA_COUNTERS(GAMEDATA_COUNTER_DEFINITION)

namespace {
const std::string kPlayerSaveKey = "GameData";
#define GAMEDATA_COUNTER_NAME(name, Name) #name,
// Counter names in macro order, so initWithDictionary can check each counter of a loaded save.
const char* const kGameDataCounterNames[] = {GAMEDATA_COUNTERS(GAMEDATA_COUNTER_NAME)};
#undef GAMEDATA_COUNTER_NAME
// Shared by all instances and read by onPropertyChanged and isLoading.
bool loadingFlag = false;

// Sets the loading flag for one scope: nothing is announced while the record is built.
class LoadingScope {
public:
    LoadingScope() { loadingFlag = true; }
    ~LoadingScope() { loadingFlag = false; }
};

// Starting crystals and starting energy for a new game. defaultEnergyCap applies when the
// experience rows give no cap.
constexpr int32_t newGameToken = 30;
constexpr int32_t newGameEnergy = 10;
constexpr int32_t defaultEnergyCap = 50;
}  // namespace

std::shared_ptr<GameData> GameData::shareInstance() { return platform::SharedInstance<GameData>::get(); }

std::shared_ptr<GameDataExtend> GameData::extendInstance() { return shareInstance()->getDataExtend(); }

bool GameData::isLoading() { return loadingFlag; }

void GameData::didCreate()
{
    {
        // Everything built inside this scope, including the setter calls of a new game, posts no
        // change notices.
        LoadingScope loading;
        const bool stored = checkLocalObject(kPlayerSaveKey);
        std::shared_ptr<GameData> saved = stored ? genLocalObject<GameData>() : nullptr;
        if (saved)
            *this = std::move(*saved);
        else
            initWithFirst();
        // A stored entry that cannot be loaded still leaves a fresh game in place, and the loss is
        // noted for SavedGameLoss.
        if (stored && !saved)
            SavedGameLoss::noteUnusable();
    }
    // The managers may ask for the record while they are made: it is stored as the shared instance
    // before this runs.
    GameQuestManager::shareInstance();
    BHAchievementManager::shareInstance();
    GameMarket::shareInstance();
    BHAlchemist::shareInstance();
    GameField::shareInstance();
    CloudData::shareInstance()->registerCloudDataItem(std::make_shared<GameDataCloudItem>());
}

void GameData::initWithFirst()
{
    GameBase::init();
    // The shadow dictionary is emptied before resetData's setters run, so each counter gets a
    // fresh shadow.
    crsValue = Json::object();
    currentVersion = getAppVersion();
    resetData();
}

// isNewer = 1 keeps applicationDidEnterBackground from saving and makes checkUpdateVersion return
// false. genMaxEnergy runs after setLevel(1), so the cap from the experience rows replaces the 10
// set first.
void GameData::resetData()
{
    setEnergyCount(newGameEnergy);
    setEnergyMax(newGameEnergy);
    setLevel(1);
    setExp(1);
    setToken(newGameToken);
    setEnergy1(0);
    setEnergy2(0);
    setEnergy3(0);
    setEnergy4(0);
    setEnergy5(0);
    setPotion(0);
    setTowerId(0);
    setFloorId(0);
    isNewer = 1;
    existArray.clear();
    dataExtend = GameDataExtend::create();
    runeArray.clear();
    genMaxEnergy();
    initBoxAndSlots();
}

void GameData::initWithDictionary(const Json& dic)
{
    GameBase::initWithDictionary(dic);
    // A save without a usable shadow dictionary gets an empty one; each counter then reads its
    // plain value and rebuilds its shadow on first access.
    if (!crsValue.is_object())
        crsValue = Json::object();
    for (const char* counter : kGameDataCounterNames)
        CounterShadow::noteLostValue(dic, crsValue, counter);
    // Setting the key here is what lets saveObject write a loaded record.
    objectKey = kPlayerSaveKey;
    // The extension data is created fresh, not taken from the dictionary.
    dataExtend = GameDataExtend::create();
    genMaxEnergy();
    // Adds boxes and cards for towers that appeared after the save was made.
    initTowerBox();
}

bool GameData::saveObject(bool async)
{
    // A record without a key is not saved, and the call reports false.
    if (objectKey.empty())
        return false;
    saveCompanionEntries(async);
    SavedGameLoss::noteSaved();
    return true;
}

void GameData::saveCompanionEntries(bool async)
{
    // One save, one transaction: the player's entry and its companions' never disagree on disk.
    std::vector<GameSaveWriter::Entry> entries;
    // A companion without a key is left out of the batch; the player's entry always comes last.
    for (const GameBase* companion : {static_cast<const GameBase*>(GameDungeon::shareInstance().get()),
                                      static_cast<const GameBase*>(GameEndless::shareInstance().get())}) {
        if (!companion->objectKey.empty())
            entries.push_back({companion->objectKey, companion->getSaveDictionary()});
    }
    entries.push_back({objectKey, getSaveDictionary()});
    GameSaveWriter::shareInstance()->save(std::move(entries), async);
}

void GameData::applicationDidEnterBackground()
{
    dataExtend->applicationDidEnterBackground();
    // The save uses async false. Only a player who is no longer new is saved here.
    if (isNewer == 0)
        saveObject(false);
    platform::NotificationCenter::defaultCenter().post("NSNotification_EnterBackground", shared_from_this());
}

void GameData::applicationDidBecomeActive()
{
    dataExtend->applicationDidBecomeActive();
    GameDungeon::shareInstance()->loadAddMonsterData();
    platform::NotificationCenter::defaultCenter().post("NSNotification_RestartApplication", shared_from_this());
}

// "1.0" is used when the bundle version setting is missing.
std::string GameData::getAppVersion() const { return platform::Settings::shared().text("CFBundleVersion", "1.0"); }

bool GameData::checkUpdateVersion() const
{
    if (isNewer != 0)
        return false;
    // True for an existing player whose stored version is empty or differs from the running one,
    // until resetUpdateVersion records the running version.
    return currentVersion.empty() || currentVersion != getAppVersion();
}

void GameData::resetUpdateVersion() { currentVersion = getAppVersion(); }

void GameData::setEncValue(int32_t value, const std::string& key) { CounterShadow::write(crsValue, key, value); }

std::optional<std::string> GameData::getEncInt(const std::string& key) { return CounterShadow::text(crsValue, key); }

void GameData::onPropertyChanged(const std::string& name)
{
    if (loadingFlag)
        return;
    platform::NotificationCenter::defaultCenter().post("NotifyUserChanaged", shared_from_this(),
                                                       Json{{"propertyName", name}});
}

void GameData::genMaxEnergy()
{
    // Rows are scanned in table order, and the last one at or below the current level wins. For
    // rows at levels 1, 2 and 3 with caps 10, 12 and 14, level 2 gives 12, and a winning cap of 0
    // becomes 50. The setter runs only on a change, which avoids an extra shadow write and notice.
    int32_t cap = 0;
    int32_t current = level_;
    for (const auto& row : GameInfo::shareInstance()->exps)
        if (row && row->expLevel <= current)
            cap = row->maxEnergy;
    if (cap == 0)
        cap = defaultEnergyCap;
    if (cap != energyMax_)
        setEnergyMax(cap);
}

void GameData::initBoxAndSlots()
{
    slotLists.clear();
    // Two slots, each empty with monsterId -1 at level 0.
    for (int32_t index = 0; index < 2; ++index) {
        auto slot = SlotInfo::create();
        slot->monsterId = -1;
        slot->monsterLevel = 0;
        slot->slotIndex = index;
        slotLists.push_back(slot);
    }
    boxs.clear();
    initTowerBox();
    regenSlotMonster();
}

// A slot whose monster or level row is not found is skipped. The others take the row's attack and
// HP, with current HP at the maximum.
void GameData::regenSlotMonster()
{
    auto info = GameInfo::shareInstance();
    for (const auto& slot : slotLists) {
        auto row = info->getGameMonster(slot->monsterId) ? info->getMonsterLevel(slot->monsterId, slot->monsterLevel)
                                                        : nullptr;
        if (!row)
            continue;
        slot->setAttack(row->attack);
        slot->setHp(row->hp);
        slot->setCurrentHp(row->hp);
    }
}

void GameData::addCardToBox(MonsterBox& box, int32_t monsterId, bool isMix)
{
    auto card = MonsterCard::create();
    card->monsterId = monsterId;
    // New cards start at level 0 and listed; isMix marks cards added from recipes.
    card->monsterLevel = 0;
    card->MonsterCardState = MonsterCard::stateListed;
    card->isMix = isMix;
    box.monsters.push_back(card);
}

void GameData::initTowerBox()
{
    auto info = GameInfo::shareInstance();
    auto normalTowers = info->getTowerList();
    for (const auto& tower : normalTowers ? normalTowers->towers : std::vector<std::shared_ptr<GameTower>>{}) {
        // Only towers with type 0 or below get a box here, and a tower that already has one is
        // skipped, so a loaded save gains boxes only for new towers.
        if (!tower || tower->towerType > 0 || getMonsterBox(tower->towerId))
            continue;
        auto box = MonsterBox::create();
        box->towerId = tower->towerId;
        box->monsterCount = tower->getNewMonsterCount();
        for (const auto& floor : tower->floors)
            if (floor && floor->isNew)
                addCardToBox(*box, floor->monsterId, false);
        for (const auto& recipe : info->recipes)
            if (recipe && recipe->reqTower == tower->towerId)
                addCardToBox(*box, recipe->monsterId, true);
        boxs.push_back(box);
    }
    auto nightmareTowers = info->getNightmareList();
    for (const auto& tower : nightmareTowers ? nightmareTowers->towers : std::vector<std::shared_ptr<GameTower>>{}) {
        // Type 3 towers add their new floor monsters to the existing box with the same tower id. A
        // monster is added only when getMonsterCard finds no card for it, and a tower without a
        // box is skipped.
        if (!tower || tower->towerType != 3)
            continue;
        auto box = getMonsterBox(tower->towerId);
        if (!box)
            continue;
        for (const auto& floor : tower->floors)
            if (floor && floor->isNew && !getMonsterCard(floor->monsterId))
                addCardToBox(*box, floor->monsterId, false);
    }
    initDungeonBox();
    // Both nightmare ids start at 1 when the tower id is still 0.
    if (getNightmareTowerId() == 0) {
        setNightmareTowerId(1);
        setNightmareFloorId(1);
    }
}

// Returns the box for the id, or appends an empty box with a count of 0 and returns that.
std::shared_ptr<MonsterBox> GameData::specialBox(int32_t boxTowerId)
{
    if (auto box = getMonsterBox(boxTowerId))
        return box;
    auto box = MonsterBox::create();
    box->towerId = boxTowerId;
    box->monsterCount = 0;
    boxs.push_back(box);
    return box;
}

void GameData::initDungeonBox()
{
    // Repairs saves left on the last floor of towers 5 and 6 after the towers were passed.
    auto passed = [this](int32_t tower) { return checkExistString("user_pass_tower_" + std::to_string(tower)); };
    // Each call moves a save on by one tower at most: a save at tower 5, floor 170, with
    // "user_pass_tower_5" recorded becomes tower 6, floor 171. The else branch cannot then move it
    // to tower 7 in the same call.
    if (getTowerId() == 5 && getFloorId() == 170 && passed(5)) {
        setTowerId(6);
        setFloorId(171);
    } else if (getTowerId() == 6 && getFloorId() == 230 && passed(6)) {
        setTowerId(7);
        setFloorId(231);
    }
    // Monster 1015 is added as a recipe card, and only when box 7 exists.
    if (auto lastBox = getMonsterBox(7); lastBox && !getMonsterCard(1015))
        addCardToBox(*lastBox, 1015, true);
    auto dungeonBox = specialBox(MonsterBox::dungeonBoxId);
    for (int32_t monsterId : {3001, 3004, 3003, 3002, 3005})
        if (!getMonsterCard(monsterId))
            addCardToBox(*dungeonBox, monsterId, false);
    // The 10001 box is created even when no monster from 6001 to 6020 exists in GameInfo.
    auto extraBox = specialBox(10001);
    auto info = GameInfo::shareInstance();
    for (int32_t monsterId = 6001; monsterId <= 6020; ++monsterId)
        if (info->getGameMonster(monsterId) && !getMonsterCard(monsterId))
            addCardToBox(*extraBox, monsterId, false);
}
