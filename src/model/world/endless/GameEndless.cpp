/*
 * Keeps the endless run's state and moves it through its life. enterEndless starts or resumes a
 * run and generates floors, and battleNextFloor points the game data at the floor to fight.
 * doBattleWin advances floorId past won or jumped floors, tops up the tower and uploads the rank.
 * celCombo and dealJumpFloor grow or cut the combo, and battleEndFloor and resetEndless close the
 * run. The state is saved under one key without the tower's floor list, which is rebuilt on load.
 */
#include "model/world/endless/GameEndless.h"

#include "Utitily/VorlithPropertyTable.h"
#include "model/battle/BattleReward.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/CrystalPayment.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/skill/SkillCombo.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "model/world/endless/EndlessData.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/SharedInstance.h"

#include <algorithm>

// These keys are the names the run's fields are saved and loaded under.
VORLITH_PROPERTIES(GameEndless)
{
    table.add("endlessState", &GameEndless::endlessState);
    table.add("floorId", &GameEndless::floorId);
    table.add("maxFloorId", &GameEndless::maxFloorId);
    table.add("failCount", &GameEndless::failCount);
    table.add("battleCount", &GameEndless::battleCount);
    table.add("comboCount", &GameEndless::comboCount);
    table.add("comboValue", &GameEndless::comboValue);
    table.add("curMaxCombo", &GameEndless::curMaxCombo);
    table.add("curMaxComboValue", &GameEndless::curMaxComboValue);
    table.add("maxCombo", &GameEndless::maxCombo);
    table.add("serverVersion", &GameEndless::serverVersion);
    table.add("enterTime", &GameEndless::enterTime);
    table.add("endlessTower", &GameEndless::endlessTower);
}

namespace {
const std::string kEndlessSaveKey = "GameEndless";
// Skill whose combo check can keep a combo after a miss.
constexpr int32_t comboSkillId = 36;
// A miss below this combo clears it; at or above it, the combo is halved.
constexpr int32_t halvingCombo = 10;
// Revival prices by failCount; a fourth revival has no price.
constexpr int32_t rebootPrices[] = {5, 10, 30};

// Units that are not SlotInfo are dropped.
std::vector<std::shared_ptr<SlotInfo>> slotsOf(const MonsterItemArray& units)
{
    std::vector<std::shared_ptr<SlotInfo>> slots;
    for (const auto& unit : units)
        if (auto slot = std::dynamic_pointer_cast<SlotInfo>(unit))
            slots.push_back(slot);
    return slots;
}

// The first living unit whose combo skill still saves a combo in this battle uses it up.
bool comboSaved(const MonsterItemArray& units)
{
    for (const auto& unit : units) {
        // Empty or dead units cannot save the combo.
        if (!unit || unit->checkEmptyOrDead())
            continue;
        for (const auto& skill : unit->getMonsterSkills())
            if (auto combo = std::dynamic_pointer_cast<SkillCombo>(skill); combo && combo->skillId == comboSkillId)
                if (combo->checkCombo())
                    return true;
    }
    return false;
}
}  // namespace

std::shared_ptr<GameEndless> GameEndless::shareInstance() { return platform::SharedInstance<GameEndless>::get(); }

void GameEndless::didCreate()
{
    std::shared_ptr<GameEndless> saved;
    if (checkLocalObject(kEndlessSaveKey))
        saved = genLocalObject<GameEndless>();
    // A saved object replaces this one wholesale; with none, the run starts from GameBase
    // defaults.
    if (saved)
        *this = std::move(*saved);
    else
        initWithFirst();
}

void GameEndless::initWithFirst() { GameBase::init(); }

void GameEndless::initWithDictionary(const Json& dic)
{
    GameBase::initWithDictionary(dic);
    // The key is set after the base load, so loaded data cannot change it.
    objectKey = kEndlessSaveKey;
    // Floors are not saved, so they are rebuilt once the tower's arrays are loaded.
    initRevertFloors();
}

void GameEndless::initRevertFloors()
{
    if (endlessTower && endlessTower->floors.empty())
        EndlessData::initEndlessFloorsFromArray(*endlessTower, floorId);
}

Json GameEndless::getSaveDictionary() const
{
    // The tower's short form is updated first, and the full floor list is then removed from the
    // tower's saved entry.
    if (endlessTower)
        endlessTower->saveEndlessFloor();
    Json dic = GameBase::getSaveDictionary();
    if (dic.contains("endlessTower") && dic["endlessTower"].is_object())
        dic["endlessTower"].erase("floors");
    return dic;
}

bool GameEndless::enterEndless(int32_t price, int32_t beginFloor)
{
    auto gameData = GameData::shareInstance();
    // The price is checked before anything changes: a run is never entered on crystals not held.
    if (price >= 1 && gameData->getToken() < price)
        return false;
    // Entering while a run is going only charges the price; the setup below runs only when no run
    // is going.
    if (endlessState != running) {
        failCount = 0;
        endlessState = running;
        // A nonzero beginFloor resumes at that floor index, e.g. 21 gives 100021, restoring the
        // last run's best combo and keeping the existing tower.
        if (beginFloor != 0) {
            floorId = EndlessData::endlessTowerId + beginFloor;
            comboValue = curMaxComboValue;
            comboCount = curMaxCombo;
            curMaxCombo = 0;
            if (!endlessTower)
                endlessTower = EndlessData::createEndlessTower();
            checkAndGenFLoor();
        } else {
            // A fresh run generates with floorId 0 so genEndlessFloors starts at the first floor,
            // then sits on the first generated floor, or 0 if none was made.
            floorId = 0;
            endlessTower = EndlessData::createEndlessTower();
            checkAndGenFLoor();
            floorId = endlessTower->floors.empty() ? 0 : endlessTower->floors.front()->floorId;
            comboValue = 0;
            comboCount = 0;
            curMaxCombo = 0;
        }
        GameAnalytics::shareInstance()->startEndless();
        battleCount += 1;
        // Each run entered uses up one endless key.
        gameData->setEndlessKey(gameData->getEndlessKey() - 1);
        if (const int32_t season = GameData::extendInstance()->curEndlessVersion; season >= 1)
            serverVersion = season;
    }
    if (price >= 1)
        gameData->setToken(gameData->getToken() - price);
    return true;
}

int32_t GameEndless::getReEnterFloor() const
{
    if (floorId < EndlessData::firstFloorId + 11 || endlessState != ended)
        return 0;
    // Re-entry is offered only after an ended run at floor 100012 or above, rounded down to the
    // start of its block: 100037 gives (36/10)*10+1 = 31.
    return ((floorId - EndlessData::firstFloorId) / 10) * 10 + 1;
}

void GameEndless::checkAndGenFLoor()
{
    if (endlessTower)
        EndlessData::genEndlessFloors(*endlessTower, floorId);
}

void GameEndless::battleNextFloor(int32_t nextFloorId, int32_t jumpOffset)
{
    // The floor is looked up in the static data by id plus offset; an unknown id changes nothing.
    auto floor = GameInfo::shareInstance()->getGameFloor(nextFloorId + jumpOffset);
    if (!floor)
        return;
    auto gameData = GameData::shareInstance();
    gameData->towerType = EndlessData::endlessTowerType;
    gameData->selectFloorId = floor->floorId;
    gameData->selectTowerId = floor->towerId;
    // Hp, attack and skills are generated only after the game data points at this floor.
    floor->genHpAndAttack();
    floor->initSkillArray(true);
}

bool GameEndless::doBattleWin(int32_t wonFloorId, const MonsterItemArray& slots, BattleReward& reward)
{
    // Only a win on the current floor counts.
    if (!endlessTower || floorId != wonFloorId)
        return false;
    const auto& floors = endlessTower->floors;
    auto won = std::find_if(floors.begin(), floors.end(), [&](const auto& f) { return f && f->floorId == wonFloorId; });
    if (won == floors.end())
        return false;
    // The next floor is jumpFloor places after the won one in the list, e.g. a win at position 4
    // with jumpFloor 1 goes to position 5.
    const int64_t nextIndex = int64_t(won - floors.begin()) + reward.jumpFloor;
    // A win moves the run up, never back or in place.
    if (reward.jumpFloor < 1 || nextIndex >= int64_t(floors.size()))
        return false;
    const auto wonFloor = *won;
    const auto nextFloor = floors[size_t(nextIndex)];
    floorId = nextFloor->floorId;
    // Floors are topped up for the new floorId before the jump reward and the rank upload.
    checkAndGenFLoor();
    if (reward.isJumpFloor)
        dealJumpFloor(*wonFloor, *nextFloor, reward.jumpFloor, reward);
    EndlessData::uploadRand(wonFloorId, curMaxCombo, slotsOf(slots));
    if (floorId > maxFloorId) {
        maxFloorId = wonFloorId;
        BHShareData::shareInstance()->setIntData("EndlessChallenger", wonFloorId - EndlessData::endlessTowerId);
    }
    return true;
}

void GameEndless::dealJumpFloor(const GameFloor& floor, const GameFloor&, int32_t jumpOffset, BattleReward& reward)
{
    int32_t extra = 0;
    // With floorExp 525 and jumpOffset 3: (525+5)/4 + (525+10)/4 = 132+133 = 265 extra, doubled to
    // 530 when isDouble, so rewExp is 1055.
    for (int32_t step = 1; step <= jumpOffset - 1; ++step)
        extra += (floor.floorExp + 5 * step) / 4;
    if (reward.isDouble)
        extra *= 2;
    reward.rewExp = extra + floor.floorExp;
    reward.jumpFloor = jumpOffset;
    reward.rewExtExp = extra;
    const float rate = static_cast<float>(GameAnalytics::shareInstance()->getEndlessJumpAttackRate());
    // The attack reward scales jumpOffset by the analytics rate over the configured maximum jump,
    // truncated to an int, and is added to comboValue.
    reward.rewAttackValue = static_cast<int32_t>(static_cast<float>(jumpOffset) * rate /
                                                 static_cast<float>(GameInfo::configInstance()->EndlessJumpMaxFloor));
    comboValue += reward.rewAttackValue;
    comboCount += jumpOffset;
    checkAndSaveCombo();
}

void GameEndless::celCombo(int32_t attackPercent, const MonsterItemArray& slots)
{
    // A positive percent extends the combo, and value is added only from the second hit: 1 for up
    // to 5 percent, 5 for exactly 20, otherwise percent/8+1, e.g. 12 gives 2.
    if (attackPercent >= 1) {
        comboCount += 1;
        checkAndSaveCombo();
        if (comboCount >= 2)
            comboValue += attackPercent <= 5 ? 1 : (attackPercent == 20 ? 5 : attackPercent / 8 + 1);
        return;
    }
    // On a miss, a combo skill may keep the combo unchanged.
    if (comboSaved(slots))
        return;
    // Combo 9 clears to 0, while combo 15 with value 30 halves to 7 and 15.
    if (comboCount < halvingCombo) {
        comboCount = 0;
        comboValue = 0;
    } else {
        comboCount /= 2;
        comboValue /= 2;
    }
}

void GameEndless::checkAndSaveCombo()
{
    // The all-time best goes to shared data; the run's best also keeps its value, which
    // enterEndless restores on resume.
    if (comboCount > maxCombo) {
        maxCombo = comboCount;
        BHShareData::shareInstance()->setIntData("ComboCount", comboCount);
    }
    if (comboCount > curMaxCombo) {
        curMaxCombo = comboCount;
        curMaxComboValue = comboValue;
    }
}

bool GameEndless::battleEndFloor(bool isWin, int32_t)
{
    // A win leaves the run going; a loss ends it.
    if (isWin)
        return false;
    endlessState = ended;
    return true;
}

int32_t GameEndless::getRebootToken() const
{
    // Prices are 5, 10 and 30 for failCount 0 to 2, and -1 once three revivals are used.
    return failCount >= 0 && failCount < 3 ? rebootPrices[failCount] : -1;
}

bool GameEndless::doRebootBattle(int32_t price, const MonsterItemArray& slots)
{
    // If payment fails, failCount and the slots stay unchanged.
    if (!CrystalPayment::pay(price))
        return false;
    failCount += 1;
    for (const auto& slot : slotsOf(slots))
        slot->revertSlot();
    return true;
}

void GameEndless::resetEndless()
{
    // maxFloorId, maxCombo and battleCount survive a reset.
    endlessState = ended;
    floorId = 0;
    comboValue = 0;
    comboCount = 0;
    curMaxCombo = 0;
    curMaxComboValue = 0;
}

bool GameEndless::checkEndlessVersion() const
{
    const int32_t season = GameData::extendInstance()->curEndlessVersion;
    // With no season set, or a season not newer than the run's, the check passes.
    return season < 1 || season <= serverVersion;
}

void GameEndless::addMonsterToBox(int32_t monsterId)
{
    auto box = GameData::shareInstance()->getMonsterBox(MonsterBox::dungeonBoxId);
    // A monster already in the dungeon box is not added again, and a missing box means no change.
    if (!box || box->getMonsterCard(monsterId))
        return;
    auto card = MonsterCard::create();
    card->monsterId = monsterId;
    card->MonsterCardState = MonsterCard::stateListed;
    card->isMix = false;
    box->monsters.push_back(card);
}
