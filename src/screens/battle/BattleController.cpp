/*
 * Runs a turn-based battle between the chosen slots and a floor's monster, and registers with
 * ViewFactory so it is built from a slot list. Set-up picks the tower and floor and gives
 * BattleData one effect target per side. Each round, doGameBattle has BattleData compute the round
 * and then plays its effect sets one at a time, tagged by step: user attacks, enemy attack, end
 * sets, damage over time and returned HP. Numbers land HP through endNumberDeal as they show, and
 * each set's end comes back through onPlayEffectEnd to endRecelBlood, which picks the next step.
 * checkGameEnd then leads to a win, a loss with a possible revive, a return from a called floor,
 * or the next round.
 */
#include "screens/battle/BattleController.h"

#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/battle/BattleData.h"
#include "model/battle/BattleLanding.h"
#include "model/battle/BattleRound.h"
#include "model/battle/EffectItem.h"
#include "model/battle/EffectTaget.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "model/static/MonsterEffect.h"
#include "model/static/TowerList.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/GameEndless.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/Format.h"
#include "screens/battle/BattleBarView.h"
#include "screens/battle/BattleMonsterView.h"
#include "screens/battle/BloodPanel.h"
#include "screens/battle/TopBloodView.h"
#include "screens/battle/UserPanelView.h"
#include "screens/battle/effects/BuffView.h"
#include "screens/battle/effects/EffectView.h"
#include "screens/tower/story/CloseStoryView.h"

#include <algorithm>
#include <cmath>

using platform::Rect;

namespace {
// Which step of a round an effect set shows.
enum EffectTag : int32_t {
    // play sets each tag on an effect set. endRecelBlood reads it back when the set ends, and
    // endNumberDeal reads it when the set's numbers land.
    EffectTagReturn = 10001,
    EffectTagEnemyAttack = 10002,
    EffectTagUserAttack = 10003,
    EffectTagEnemyEnd = 10004,
    EffectTagUserEnd = 10005,
    EffectTagDot = 10006,
};
// Delay in ms between the steps of a round, passed to after().
constexpr int32_t kStepMs = 50;

// The battle is only ever made from an object (its slots); a plain creation makes nothing.
ControllerClass battleClass()
{
    // The factory record: a name, a kind test by dynamic_cast, and a maker that only builds from
    // an object.
    ControllerClass controllerClass;
    controllerClass.name = "BattleController";
    controllerClass.isKindOf = [](const platform::ViewController& c) { return dynamic_cast<const BattleController*>(&c) != nullptr; };
    controllerClass.createWithObject = [](const std::any& object) -> std::shared_ptr<ControllerBase> {
        // The slots chosen for the battle; any other object fights with the player's chosen party.
        if (const auto* slots = std::any_cast<BattleController::SlotArray>(&object))
            return BattleController::initWithSlots(*slots);
        return BattleController::initWithSlots(GameData::extendInstance()->getSelectSlotArray(0));
    };
    return controllerClass;
}

// Registers during static initialisation of this file; the comma expression lets the call
// initialise a bool.
[[maybe_unused]] const bool battleRegistered = (ViewFactory::registerClass(ViewTypeBattle, battleClass()), true);

// Copies a platform rect field by field into EffectTaget's own rect type.
EffectTaget::Rect toRect(Rect r) { return {r.x(), r.y(), r.width(), r.height()}; }
}  // namespace

std::shared_ptr<BattleController> BattleController::initWithSlots(SlotArray slots)
{
    return ControllerBase::alloc<BattleController>(std::move(slots));
}

// --- set-up ------------------------------------------------------------------------------------

void BattleController::initMonsterData()
{
    // Nightmare battles (towerType 3) read their own selected ids and look them up as type 3;
    // every other type uses the common selection.
    auto data = GameData::shareInstance();
    auto info = GameInfo::shareInstance();
    if (data->towerType == 3) {
        tower = info->getGameTower(data->selNightmareTowerId, 3);
        floor = info->getGameFloor(data->selNightmareFloorId, 3);
    } else {
        tower = info->getGameTower(data->selectTowerId);
        floor = info->getGameFloor(data->selectFloorId);
    }
    if (!floor) {
        // Nothing selected yet (a new game): the first floor of the first tower.
        if (auto list = info->getTowerList(); list && !list->towers.empty() && !list->towers.front()->floors.empty()) {
            tower = list->towers.front();
            floor = tower->floors.front();
        }
    }
    // superFloor keeps the floor the battle started on, so backToSupperFloor can come back to it
    // from a called floor.
    superFloor = floor;
    auto extend = GameData::extendInstance();
    // The in-battle mark and the stopped blood timer are set even when no floor is found;
    // closeWithResult clears the mark.
    extend->isInBattle = true;
    extend->stopBloodTimer();
    if (!floor)
        return;
    // HP and attack are generated only when battle HP is 0. Floors with id 2 or lower then have
    // their attack fixed at 5.
    if (floor->getBattleHp() == 0)
        floor->genHpAndAttack();
    if (floor->floorId <= 2)
        floor->setBattleAttack(5);
}

// The enemy target spans the full width from the effect view's top to the battle bar's top: effect
// view at y 60 and bar at y 400 give a rect 340 high. The beaten point comes from the monster's
// effect data when there is any. emeryPlayRect is refreshed here for playTMEnd.
std::shared_ptr<EffectTaget> BattleController::enemyTaget(const std::shared_ptr<GameFloor>& enemy)
{
    auto taget = EffectTaget::create();
    const float effectTop = std::floor(effectView->frame().y());
    taget->isValid = true;
    taget->isEnemy = true;
    taget->tagetRect = toRect(Rect(0, 0, view()->bounds().width(), battleBarView->frame().y() - effectView->frame().y()));
    if (auto effect = enemy ? GameInfo::shareInstance()->getMonsterEffect(enemy->monsterId) : nullptr) {
        taget->tagetBeatenPoint = {static_cast<double>(effect->centerX), static_cast<double>(effect->centerY)};
        taget->tagetStartCenter = taget->tagetBeatenPoint;
    }
    taget->tagetView = monsterBgView;
    taget->missTagetView = monsterBgView;
    emeryPlayRect = monsterBgView->getMonterPlayRect(static_cast<int32_t>(effectTop));
    taget->tagetPlayRect = toRect(emeryPlayRect);
    taget->sourceObject = enemy;
    return taget;
}

// Gives BattleData one target per slot, in slot order, so target indices match slot indices. An
// empty slot keeps an invalid target, and a slot whose card view is missing stays valid without a
// rect.
void BattleController::initBattleData()
{
    if (!monsterBgView || !floor)
        return;
    GameInfo::configInstance()->resetConfig(GameData::shareInstance()->towerType);
    std::vector<std::shared_ptr<EffectTaget>> slotTagets;
    const float effectTop = effectView->frame().y();
    for (const auto& slot : slotArray) {
        auto taget = EffectTaget::create();
        slotTagets.push_back(taget);
        if (!slot || slot->monsterId == -1)
            continue;
        taget->isValid = true;
        auto card = panelView->getCardView(slot->vsIndex);
        if (!card)
            continue;
        const auto frame = card->frame();
        // The y is the panel's top measured from the effect view's top (panel at 420, effect view
        // at 60 gives 360), keeping slot rects in effect view coordinates.
        const Rect rect(frame.x(), std::floor(panelView->frame().y() - effectTop), frame.width(), frame.height());
        taget->tagetRect = toRect(rect);
        taget->tagetPlayRect = taget->tagetRect;
        const auto center = card->center();
        taget->tagetBeatenPoint = {center.x, center.y};
        taget->tagetStartCenter = taget->tagetBeatenPoint;
        taget->tagetView = card;
        taget->missTagetView = card->getMissView();
        taget->sourceObject = slot;
    }
    battleData = BattleData::initWithData(tower, floor, MonsterItemArray(slotArray.begin(), slotArray.end()), enemyTaget(floor),
                                          std::move(slotTagets));
    regenMonsterBuff(nullptr);
}

// --- the round ---------------------------------------------------------------------------------

void BattleController::restartBattle()
{
    // Before each new round the floor may switch to a called sub floor, which replaces the monster
    // first.
    if (floor)
        if (auto sub = floor->checkSwitchSubFloor())
            resetFloorMonster(sub);
    BattleBaseController::restartBattle();
}

void BattleController::doGameBattle()
{
    bloodPanel->doViewDisappear();
    // The bar's attack percent drives the round, and endless battles add the combo value as extra
    // attack. The hit sound plays only when percent is at least 1, with a different sound in
    // endless.
    const int32_t percent = battleBarView->attackPercent();
    const bool endless = tower && tower->towerType == 2;
    if (endless)
        currentRound->extAddAttackPercent = GameEndless::shareInstance()->comboValue;
    battleData->doBattle(percent, currentRound);
    if (percent >= 1)
        SoundEngine::shareInstance()->playSound(endless ? 36 : 16);
    // The user and enemy guard flags are reset for the new round here; isPlayEndAnimal is not.
    isPlayAnimal = true;
    isPlayUserAnimal = false;
    isPlayEngryAnimal = false;
    after(kStepMs, [this] { playBattleAnimal(); });
}

void BattleController::play(const std::shared_ptr<EffectData>& data, int32_t tag)
{
    // An attack the engine gave no effect set ends at once, like an empty one.
    auto played = data ? data : EffectData::create();
    played->tag = tag;
    played->delegate = self<EffectDataDelegate>();
    effectView->playEffect(played);
}

void BattleController::playBattleAnimal()
{
    effectView->setHidden(false);
    // isFirst means the user side attacks first this round; otherwise the enemy opens.
    if (currentRound->isFirst)
        playUserAnimal();
    else
        playEngryAnimal();
}

// Plays at most one user attack per call. Each index reached has its numbers generated, and slots
// that are empty, dead or not attacking are passed by moving attackIndex past them. With
// attackIndex 0 and slot 0 dead, index 1 plays. An enemy already at 0 HP, or no attack left, goes
// to doCheckEndUserAnimal.
void BattleController::playUserAnimal()
{
    auto round = currentRound;
    if (floor->getBattleCurrentHp() == 0) {
        doCheckEndUserAnimal();
        return;
    }
    const auto& attacks = round->userAttacks;
    for (int32_t i = 0; i < static_cast<int32_t>(attacks.size()); ++i) {
        battleData->genUserAttackByIndex(round->attackPercent, round->extAddAttackPercent, i, attacks);
        const auto& attack = attacks[i];
        const auto slot = i < static_cast<int32_t>(slotArray.size()) ? slotArray[i] : nullptr;
        if (!slot || slot->checkEmptyOrDead() || !attack->isAttack) {
            if (round->attackIndex == i)
                round->attackIndex += 1;
            continue;
        }
        if (attack->monsterId == -1) {
            round->attackIndex += 1;
            continue;
        }
        if (i == round->attackIndex) {
            play(attack->effectData, EffectTagUserAttack);
            // This check returns at once while attacks remain; the next attack is driven from
            // endRecelBlood when this one ends.
            doCheckEndUserAnimal();
            return;
        }
    }
    doCheckEndUserAnimal();
}

// Returns while attackIndex is below the slot count and the enemy still has HP. If the user went
// first and the enemy lives, the enemy's turn is scheduled once; otherwise the round end is
// scheduled once.
void BattleController::doCheckEndUserAnimal()
{
    auto round = currentRound;
    if (round->attackIndex < static_cast<int32_t>(slotArray.size()) && floor->getBattleCurrentHp() > 0)
        return;
    if (round->isFirst) {
        if (isPlayEngryAnimal)
            return;
        isPlayEngryAnimal = true;
        if (floor->getBattleCurrentHp() != 0) {
            battleData->doNextBattle(round);
            after(kStepMs, [this] { playEngryAnimal(); });
            return;
        }
    }
    if (!isPlayEndAnimal) {
        isPlayEndAnimal = true;
        after(kStepMs, [this] { doPlayAnimalEnd(); });
    }
}

void BattleController::playEngryAnimal()
{
    // A missing enemy attack plays an empty set, which goes straight to the end of the enemy's
    // turn.
    auto attack = currentRound->enemyAttack;
    play(attack ? attack->effectData : nullptr, EffectTagEnemyAttack);
}

// If the user went first, the round is over and its end is scheduled once. Otherwise BattleData
// moves on and the user side is scheduled once.
void BattleController::doCheckEndEngryAnimal()
{
    if (currentRound->isFirst) {
        if (!isPlayEndAnimal) {
            isPlayEndAnimal = true;
            after(kStepMs, [this] { doPlayAnimalEnd(); });
        }
        return;
    }
    if (!isPlayUserAnimal) {
        isPlayUserAnimal = true;
        battleData->doNextBattle(currentRound);
        after(kStepMs, [this] { playUserAnimal(); });
    }
}

void BattleController::doPlayAnimalEnd()
{
    // Only a round with HP to return goes through the return phase, which also checks for the game
    // end. Otherwise a new round starts.
    if (currentRound->checkReturnHp())
        doPlayReturnAnimal(true);
    else
        restartBattle();
}

// Order of the return phase: check for game end, then a damage-over-time set, then returned HP,
// then a new round. After the dot set ends, endRecelBlood calls back with mayPlayDot false, so the
// dot plays once and the end is checked again.
void BattleController::doPlayReturnAnimal(bool mayPlayDot)
{
    if (checkGameEnd())
        return;
    if (auto dot = battleData->getDotEffect(currentRound); dot && mayPlayDot) {
        play(dot, EffectTagDot);
        return;
    }
    if (auto returned = battleData->getReturnEffect(currentRound)) {
        SoundEngine::shareInstance()->playSound(19);
        play(returned, EffectTagReturn);
        return;
    }
    after(kStepMs, [this] { restartBattle(); });
}

// Picks the next step when a set ends, by its tag. When checkBattleEnd returns an end set for an
// attack, that set plays before moving on. A user step then advances attackIndex and plays the
// next attack.
void BattleController::endRecelBlood(const std::shared_ptr<EffectData>& data)
{
    auto round = currentRound;
    switch (data ? data->tag : 0) {
    case EffectTagReturn: after(kStepMs, [this] { restartBattle(); }); break;
    case EffectTagDot: after(kStepMs, [this] { doPlayReturnAnimal(false); }); break;
    case EffectTagEnemyAttack:
        if (auto end = round->enemyAttack ? battleData->checkBattleEnd(round, *round->enemyAttack) : nullptr)
            play(end, EffectTagEnemyEnd);
        else
            doCheckEndEngryAnimal();
        break;
    case EffectTagEnemyEnd: doCheckEndEngryAnimal(); break;
    case EffectTagUserAttack: {
        const auto index = static_cast<size_t>(round->attackIndex);
        auto attack = index < round->userAttacks.size() ? round->userAttacks[index] : nullptr;
        if (auto end = attack ? battleData->checkBattleEnd(round, *attack) : nullptr) {
            play(end, EffectTagUserEnd);
        } else {
            round->attackIndex += 1;
            playUserAnimal();
        }
        break;
    }
    case EffectTagUserEnd:
        round->attackIndex += 1;
        playUserAnimal();
        break;
    default: break;
    }
}

// The HP of a number lands when the number shows.
bool BattleController::endNumberDeal(EffectData* data, EffectItem& item, const std::shared_ptr<Vorlith>& sourceObj)
{
    // Only number items (type 0) land anything, and every path returns true.
    if (!data || item.effectType != 0)
        return true;
    auto round = currentRound;
    auto unit = std::dynamic_pointer_cast<MonsterItem>(sourceObj);
    switch (data->tag) {
    case EffectTagReturn:
        if (unit)
            BattleLanding::landReturn(*round, *floor, MonsterItemArray(slotArray.begin(), slotArray.end()), unit.get());
        break;
    case EffectTagEnemyAttack: {
        auto attack = round->enemyAttack;
        if (!attack || !unit)
            break;
        const auto& tagets = attack->attackTagets;
        const auto at = std::find(tagets.begin(), tagets.end(), unit);
        if (at == tagets.end())
            break;
        // Uses the item's own index when it is 1 or more, otherwise the unit's place among the
        // targets: with targets [A, B] and item index 0, B lands hit 1.
        const auto hit = static_cast<size_t>(item.attackIndex >= 1 ? item.attackIndex : at - tagets.begin());
        BattleLanding::landHit(*floor, *unit, *attack, hit, *battleData);
        break;
    }
    case EffectTagUserAttack: {
        const auto index = static_cast<size_t>(round->attackIndex);
        if (index >= round->userAttacks.size() || index >= slotArray.size())
            break;
        const auto& attack = round->userAttacks[index];
        if (!unit || !attack)
            break;
        // nextHit makes each target index of the attack land once, even if its number shows again.
        if (const auto hit = nextHit(attack, *unit, item.attackIndex))
            BattleLanding::landHit(*slotArray[index], *attack->attackTagets[*hit], *attack, *hit, *battleData);
        break;
    }
    case EffectTagEnemyEnd:
    case EffectTagDot:
        if (unit)
            BattleLanding::landPending(*unit);
        break;
    case EffectTagUserEnd:
        if (unit) {
            BattleLanding::landPending(*unit);
            const auto index = static_cast<size_t>(round->attackIndex);
            // checkBeenBatte runs only when the end set's unit is a slot.
            if (std::dynamic_pointer_cast<SlotInfo>(unit) && index < round->userAttacks.size())
                floor->checkBeenBatte(unit.get(), round->userAttacks[index].get(), battleData.get());
        }
        break;
    default: break;
    }
    // The engine records only battle attacks as an effect set's source.
    const auto source = data->attack.lock();
    regenMonsterBuff(static_cast<BattleAttack*>(source.get()));
    return true;
}

// Tracks which target indices of the current attack have landed, starting over when a different
// attack comes in. The item's own index is used when it is 1 or more and names this unit;
// otherwise the first unlanded index holding the unit is taken. With targets [A, B, A] and item
// index 0, A lands at 0, then 2, then not at all.
std::optional<size_t> BattleController::nextHit(const std::shared_ptr<BattleAttack>& attack, const MonsterItem& unit, int32_t itemHit)
{
    if (landingAttack_.lock() != attack) {
        landingAttack_ = attack;
        landedHits_.assign(attack->attackTagets.size(), false);
    }
    const auto& tagets = attack->attackTagets;
    std::optional<size_t> hit;
    if (itemHit >= 1 && size_t(itemHit) < tagets.size() && tagets[size_t(itemHit)].get() == &unit) {
        hit = size_t(itemHit);
    } else {
        for (size_t k = 0; k < tagets.size() && !hit; ++k)
            if (tagets[k].get() == &unit && !landedHits_[k])
                hit = k;
    }
    if (!hit || landedHits_[*hit])
        return std::nullopt;
    landedHits_[*hit] = true;
    return hit;
}

bool BattleController::onPlayItemStart(EffectData& data, EffectItem& item)
{
    // Types 0 and 3 pass through endNumberDeal, which lands only type 0.
    if (item.effectType == 0 || item.effectType == 3)
        item.isContinue = endNumberDeal(&data, item, item.sourceObject.lock());
    return true;
}

// Non-number items always continue; numbers continue by the result stored in onPlayItemStart.
bool BattleController::onPlayItemEnd(EffectData&, EffectItem& item) { return item.effectType != 0 || item.isContinue; }

void BattleController::onPlayEffectEnd(EffectData& data)
{
    // endRecelBlood takes a shared pointer, so the set's own one is recovered.
    endRecelBlood(std::static_pointer_cast<EffectData>(data.shared_from_this()));
}

MonsterItemArray BattleController::units() const
{
    // The floor comes first, then the slots in order.
    MonsterItemArray all{floor};
    all.insert(all.end(), slotArray.begin(), slotArray.end());
    return all;
}

void BattleController::regenMonsterBuff(BattleAttack* attack)
{
    if (battleData)
        BattleLanding::regenBuffs(*battleData, units(), attack);
}

// At 0 enemy HP a top floor wins, while a called floor returns to its caller after 50 ms. A
// finished TM floor reports an end without acting. If every slot is empty or below 1 HP the battle
// is lost. Callers stop their own flow on true.
bool BattleController::checkGameEnd()
{
    if (!floor)
        return false;
    if (floor->getBattleCurrentHp() == 0) {
        if (!floor->isSubFloor)
            doGameWin();
        else
            after(kStepMs, [this] { backToSupperFloor(); });
        return true;
    }
    if (floor->isTM && isTMEnd)
        return true;
    if (std::all_of(slotArray.begin(), slotArray.end(), [](const auto& slot) { return !slot || slot->getBattleCurrentHp() < 1; })) {
        doGameLost();
        return true;
    }
    return false;
}

// --- called floors -----------------------------------------------------------------------------

void BattleController::backToSupperFloor()
{
    // The starting floor may call another floor straight away; otherwise it comes back itself.
    auto sub = superFloor->checkSwitchSubFloor();
    resetFloorMonster(sub ? sub : superFloor);
    restartBattle();
}

// The old monster view fades to 0.1 over 0.25 s and hides, then the new one fades in over 0.35 s,
// and only after that is the old one removed. The blood bar and buff strip are rebuilt for the new
// floor, and BattleData gets its new target.
void BattleController::resetFloorMonster(const std::shared_ptr<GameFloor>& next)
{
    if (next->isSubFloor)
        next->isAppear = true;
    next->initSkillArray(true);
    floor = next;
    const float W = view()->bounds().width();
    auto old = monsterBgView;
    monsterBgView = BattleMonsterView::initWidthData(next);
    monsterBgView->setAlpha(0);
    battleBottomView->insertSubviewAbove(monsterBgView, old.get());
    auto fresh = monsterBgView;
    platform::View::animate(0.25, [&] { old->setAlpha(0.1f); }, [old, fresh](bool) {
        old->setHidden(true);
        platform::AnimationTiming in;
        in.duration = 0.35;
        in.delay = 0.01;
        platform::View::animate(in, [&] { fresh->setAlpha(1); }, [old](bool) { old->removeFromSuperview(); }, true);
    });
    bloodView->removeFromSuperview();
    bloodView = TopBloodView::initWithData(Rect(0, 0, W, 90), next);
    battleBottomView->addSubview(bloodView);
    bloodView->startAnimal();
    floorBuffView->removeFromSuperview();
    floorBuffView = BuffView::initWithData(Rect(22, 92, W, 30), next, 10);
    battleBottomView->addSubview(floorBuffView);
    battleData->resetFloor(next, enemyTaget(next));
    next->regenMonsterBuff(battleData.get(), nullptr);
}

// --- endings -----------------------------------------------------------------------------------

void BattleController::doGameWin()
{
    // beginWinEnding guards this so the win runs once: it counts the attempt, generates and hooks
    // up the win reward, and plays the win sound and end animation. The reward screen then opens
    // if the screen is still alive.
    if (!beginWinEnding())
        return;
    doBattleGameEnd();
    clearViewBeforeEnd();
    SoundEngine::shareInstance()->stopBattleBackGround();
    battleReward = battleData->genBattleReward(true);
    battleReward->delegate = self<BattleRewardDelegate>();
    SoundEngine::shareInstance()->playSound(18);
    doGameEndAnimal(view(), monsterBgView, GameInfo::shareInstance()->getGameMonster(floor->monsterId), battleReward,
                    [weak = std::weak_ptr<BattleController>(self<BattleController>())] {
                        if (auto screen = weak.lock())
                            screen->showGameWinView();
                    });
}

// The attempt is counted before any revive. A revert skill comes first. Dungeon and endless towers
// then offer a paid revive when its cost is at least 1 and within the player's tokens, so a cost
// of 3 with 2 tokens ends as lost.
void BattleController::doGameLost()
{
    doBattleGameEnd();
    if (battleData->checkSlotsRevertSkill()) {
        after(200, [this] { doRebootSkill(); });
        return;
    }
    const int32_t type = tower ? tower->towerType : 0;
    if (type == 1 || type == 2) {
        const int32_t cost = type == 1 ? GameDungeon::shareInstance()->getRebootToken() : GameEndless::shareInstance()->getRebootToken();
        if (cost >= 1 && cost <= GameData::shareInstance()->getToken()) {
            after(200, [this, cost] { doRebootGame(cost); });
            return;
        }
    }
    doBattleLost();
}

// Before any round has been played the exit is free. Otherwise it costs the configured tokens, and
// a player who cannot pay only sees a notice.
void BattleController::buttonCloseClick()
{
    SoundEngine::shareInstance()->playSound(4);
    if (!battleData || battleData->battleRounds.empty()) {
        isExit = true;
        closeWithTransition(-1);
        return;
    }
    const int32_t cost = GameInfo::configInstance()->exitBattleToken;
    if (cost > GameData::shareInstance()->getToken()) {
        showNoTokenToExit(cost);
        return;
    }
    std::weak_ptr<BattleController> weak = self<BattleController>();
    showGameMsg(platform::format(GameBase::getLocalString("BattleTokenExitMsg", cost), {cost}), cost, PopMsgView::CostCrystal, kMessageTag,
                [weak, cost](int answer) {
                    auto screen = weak.lock();
                    // checkGameEnd may itself start the win or loss ending; if it reports an end,
                    // the exit is dropped.
                    if (!screen || answer != PopMsgView::kAnswerSure || screen->checkGameEnd())
                        return;
                    // The spend can still fail here; the notice then shows and the battle goes on.
                    if (!GameData::shareInstance()->exitBattle(cost)) {
                        screen->showNoTokenToExit(cost);
                        return;
                    }
                    screen->isExit = true;
                    SoundEngine::shareInstance()->playSound(17);
                    screen->effectView->stopEffect();
                    GameAnalytics::shareInstance()->exitBattle(screen->floor->floorId, cost);
                    if (screen->tower && screen->tower->towerType == 2)
                        GameEndless::shareInstance()->exitEndless();
                    screen->closeWithTransition(-1);
                });
}

void BattleController::showNoTokenToExit(int32_t cost)
{
    showGameMsg(platform::format(GameBase::getLocalString("noTokenExitMsg", cost), {cost}), 0, PopMsgView::SureOnly, kMessageTag, nullptr);
}

void BattleController::clearBattleData()
{
    if (floor)
        floor->clearBattleData();
    for (const auto& slot : slotArray)
        if (slot)
            slot->clearBattleData();
}

// Leaves the battle: clears battle state, pops this screen only when it is on top, and stops the
// music. Winning the last floor of a type 0 tower shows the closing story once, remembered in
// config.
void BattleController::closeWithResult(int32_t)
{
    auto keep = shared_from_this();
    const bool won = battleReward && battleReward->isWin;
    auto extend = GameData::extendInstance();
    extend->isInBattle = false;
    clearBattleData();
    extend->doBattleEndCelBlood();
    auto manager = ViewManager::shareInstance();
    auto navigation = manager->NavigationController();
    if (!navigation->viewControllers().empty() && navigation->viewControllers().back() == keep)
        navigation->popViewController(false);
    SoundEngine::shareInstance()->stopBattleBackGround();

    auto data = GameData::shareInstance();
    if (floor && won && extend->checkLastFloor(floor->floorId)) {
        auto own = GameInfo::shareInstance()->getGameTower(floor->towerId, data->towerType);
        auto config = GameInfo::configInstance();
        if (own && own->towerType == 0 && !config->getEndStoreShowed()) {
            auto host = navigation->view();
            auto story = CloseStoryView::initWithFrame(host->bounds());
            story->setup();
            story->setDelegate(self<CloseStoryDelegate>());
            host->addSubview(story);
            story->start();
            config->saveEndStoreShowed(true);
        }
    }
    const int32_t type = tower ? tower->towerType : 0;
    const int32_t floorId = floor ? floor->floorId : 0;
    // For a next floor or replay, each tower type updates its own selection and the battle reopens
    // with its party. A replay keeps the floor id, otherwise it moves up one, so floor 5 becomes
    // 6. An unknown type opens nothing.
    if (isNextFloor) {
        SlotArray slots;
        switch (type) {
        case 1:
            GameDungeon::shareInstance()->battleNextFloor(floorId);
            slots = GameDungeon::shareInstance()->getSelectSlot();
            break;
        case 2:
            GameEndless::shareInstance()->battleNextFloor(floorId, battleReward ? battleReward->jumpFloor : 0);
            slots = extend->getSelectSlotArray(1);
            break;
        case 0:
            data->selectFloorId = floorId + (isRebattle ? 0 : 1);
            data->selectTowerId = floor->towerId;
            slots = extend->getSelectSlotArray(0);
            break;
        case 3:
            data->selNightmareFloorId = floorId + (isRebattle ? 0 : 1);
            data->selNightmareTowerId = floor->towerId;
            slots = extend->getSelectSlotArray(0);
            break;
        default: return;
        }
        manager->showViewWithObject(ViewTypeBattle, false, slots);
        return;
    }
    // Without a next floor, dungeon and endless record the end unless the battle was exited. The
    // dungeon list opens only when the dungeon reports so.
    if (type == 1 && !isExit) {
        if (GameDungeon::shareInstance()->battleEndFloor(won, floorId))
            manager->showView(ViewTypeDungeonList, false);
    } else if (type == 2 && !isExit) {
        GameEndless::shareInstance()->battleEndFloor(won, floorId);
    }
}
