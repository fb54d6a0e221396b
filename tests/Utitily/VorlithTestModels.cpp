/*
 * Registers the mapped properties of each sample model in its property table. Each add ties a
 * dictionary key to a member, and elementClass, readOnly and get change how that property is
 * loaded or saved. The order of the adds is the order in which keys are written, as the expected
 * text in the round-trip test shows.
 */
#include "VorlithTestModels.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(SampleRune)
{
    table.add("runeId", &SampleRune::runeId);
    table.add("rate", &SampleRune::rate);
}

VORLITH_PROPERTIES(SampleFireRune)
{
    table.add("burn", &SampleFireRune::burn);
}

VORLITH_PROPERTIES(SampleMonster)
{
    table.add("level", &SampleMonster::level);
    table.add("exp", &SampleMonster::exp);
    table.add("speed", &SampleMonster::speed);
    table.add("rate", &SampleMonster::rate);
    table.add("isBoss", &SampleMonster::isBoss);
    table.add("name", &SampleMonster::name);
    table.add("title", &SampleMonster::title);
    table.add("extra", &SampleMonster::extra);
    // The elements of tags stay as plain dictionaries, while the elements of fireRunes are built
    // as SampleFireRune.
    table.add("tags", &SampleMonster::tags).elementClass("dictionary");
    table.add("mainRune", &SampleMonster::mainRune);
    table.add("runes", &SampleMonster::runes);
    table.add("fireRunes", &SampleMonster::fireRunes).elementClass("SampleFireRune");
    table.add("skillIds", &SampleMonster::skillIds);
    table.add("names", &SampleMonster::names);
    table.add("grade", &SampleMonster::grade).readOnly();
    // hp is loaded through setHp but saved through getHp, so the saved value includes shadowBonus.
    table.add("hp", &SampleMonster::hp, &SampleMonster::setHp).get(&SampleMonster::getHp);
}

VORLITH_PROPERTIES(SampleBossMonster)
{
    table.add("rage", &SampleBossMonster::rage);
    // Registering name again puts it in the subclass's own list, ahead of the base properties, and
    // the base's entry is not counted a second time.
    table.add("name", &SampleBossMonster::name);
}

VORLITH_PROPERTIES(SampleNode)
{
    table.add("label", &SampleNode::label);
    table.add("children", &SampleNode::children);
}
