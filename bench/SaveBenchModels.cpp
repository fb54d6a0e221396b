/*
 * Supplies the generated monster data and the shared set-up for the save and data-file benchmarks.
 * The property tables name each field of the four bench model types, including the nested skill
 * and rune vectors. makeBenchMonster fills every field from the id alone, so the same ids give the
 * same list on every run. BenchWorld resets shared instances and points the data folder and bundle
 * before any game data is read.
 */
#include "SaveBenchModels.h"

#include "BaseFunction/AppDataHelper.h"
#include "Utitily/VorlithPropertyTable.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/SharedInstance.h"
#include "support/BuildPaths.h"

VORLITH_PROPERTIES(BenchRune)
{
    table.add("runeId", &BenchRune::runeId);
    table.add("runeType", &BenchRune::runeType);
    table.add("level", &BenchRune::level);
    table.add("count", &BenchRune::count);
    table.add("rate", &BenchRune::rate);
}

VORLITH_PROPERTIES(BenchSkill)
{
    table.add("skillId", &BenchSkill::skillId);
    table.add("level", &BenchSkill::level);
    table.add("kind", &BenchSkill::kind);
    table.add("rate", &BenchSkill::rate);
    table.add("value", &BenchSkill::value);
    table.add("skillStr", &BenchSkill::skillStr);
}

VORLITH_PROPERTIES(BenchMonster)
{
    table.add("monsterId", &BenchMonster::monsterId);
    table.add("level", &BenchMonster::level);
    table.add("grade", &BenchMonster::grade);
    table.add("star", &BenchMonster::star);
    table.add("hp", &BenchMonster::hp);
    table.add("attack", &BenchMonster::attack);
    table.add("element", &BenchMonster::element);
    table.add("exp", &BenchMonster::exp);
    table.add("critRate", &BenchMonster::critRate);
    table.add("missRate", &BenchMonster::missRate);
    table.add("monsterStr", &BenchMonster::monsterStr);
    table.add("monsterDescStr", &BenchMonster::monsterDescStr);
    table.add("skills", &BenchMonster::skills);
    table.add("runes", &BenchMonster::runes);
}

VORLITH_PROPERTIES(BenchMonsterList)
{
    table.add("monsters", &BenchMonsterList::monsters);
}

std::shared_ptr<BenchMonster> makeBenchMonster(int32_t id)
{
    auto monster = BenchMonster::create();
    monster->monsterId = id;
    // Worked values for id 7: level 8, grade 2, star 1, hp 1049, attack 121, element 3, exp 77.
    monster->level = id % 60 + 1;
    monster->grade = id % 5;
    monster->star = id % 3;
    monster->hp = 1000 + id * 7;
    monster->attack = 100 + id * 3;
    monster->element = id % 5 + 1;
    monster->exp = id * 11;
    monster->critRate = 0.05f;
    monster->missRate = 0.1f;
    monster->monsterStr = "Monster " + std::to_string(id);
    monster->monsterDescStr = "A monster of the element " + std::to_string(monster->element) + " that likes towers.";
    // Three skills per monster with ids id*10+s, so monster 7 gets skills 70, 71 and 72 with kinds
    // 1, 8 and 15.
    for (int32_t s = 0; s < 3; ++s) {
        auto skill = BenchSkill::create();
        skill->skillId = id * 10 + s;
        skill->level = s + 1;
        skill->kind = s * 7 + 1;
        skill->rate = 0.25f;
        skill->value = 1.5f;
        skill->skillStr = "Skill " + std::to_string(skill->skillId);
        monster->skills.push_back(skill);
    }
    // Two runes per monster, with the same values whatever the id.
    for (int32_t r = 0; r < 2; ++r) {
        auto rune = BenchRune::create();
        rune->runeId = r + 1;
        rune->runeType = r;
        rune->level = 3;
        rune->count = 1;
        rune->rate = 0.1f;
        monster->runes.push_back(rune);
    }
    return monster;
}

BenchWorld::BenchWorld()
{
    // Dropped first so that no singleton from an earlier benchmark keeps the old data folder or
    // bundle.
    platform::SharedInstances::resetAll();
    platform::Paths::setDataDir(folder_.path());
    platform::Bundle::main().setRoot(brinholdBundleDir());
    // Calling getGameKey once here keeps whatever work its first call does out of the timed loops.
    AppDataHelper::shareInstance()->getGameKey();
}

BenchWorld::~BenchWorld()
{
    // Runs before folder_ is destroyed, so the singletons are released while the temporary folder
    // still exists.
    platform::SharedInstances::resetAll();
}
