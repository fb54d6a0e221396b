/*
 * Holds one tower's cards and offers a lookup by monster id and the list to display.
 */
#include "model/monster/MonsterBox.h"

#include "Utitily/VorlithPropertyTable.h"

VORLITH_PROPERTIES(MonsterBox)
{
    table.add("towerId", &MonsterBox::towerId);
    table.add("monsterCount", &MonsterBox::monsterCount);
    table.add("monsters", &MonsterBox::monsters);
}

std::shared_ptr<MonsterCard> MonsterBox::getMonsterCard(int32_t monsterId) const
{
    // The first card with that id wins; null entries are skipped.
    for (const auto& card : monsters)
        if (card && card->monsterId == monsterId)
            return card;
    return nullptr;
}

std::vector<std::shared_ptr<MonsterCard>> MonsterBox::getMonsterArray() const
{
    if (towerId != dungeonBoxId)
        return monsters;
    std::vector<std::shared_ptr<MonsterCard>> shown;
    // Cards outside the three ranges are left out. Within a range they keep box order, so 3005
    // comes before 2001.
    for (int32_t first : {3001, 4001, 2001})
        for (const auto& card : monsters)
            if (card && card->monsterId >= first && card->monsterId <= first + 998)
                shown.push_back(card);
    return shown;
}
