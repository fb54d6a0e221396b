/*
 * Hands the static lookups three lambdas that read the mode singletons on every call, so each
 * lookup sees the current state; with no dungeon tower loaded, the tower lambda returns an empty
 * list.
 */
#include "model/world/WorldContent.h"

#include "model/static/GameTower.h"
#include "model/world/dungeon/DungeonTower.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/GameEndless.h"

GameInfo::OutsideContent WorldContent::outsideContent()
{
    return {
        [] { return GameDungeon::shareInstance()->addMonsters; },
        [] {
            const auto tower = GameDungeon::shareInstance()->dungeonTower;
            return tower ? tower->towers : std::vector<std::shared_ptr<GameTower>>{};
        },
        [] { return GameEndless::shareInstance()->endlessTower; },
    };
}
