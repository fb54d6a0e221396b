/*
 * Builds another player's monster from a server record by reading each integer field by key. A
 * record that is not an object gives a monster with all fields zero and no owner.
 */
#include "net/entities/BHMonster.h"

#include "BaseFunction/Extends.h"
#include "net/ServerReply.h"
#include "net/entities/BHUser.h"

std::shared_ptr<BHMonster> BHMonster::parseFrom(const Json& dic) {
    auto monster = std::make_shared<BHMonster>();
    if (!dic.is_object()) return monster;
    const Json& owner = ServerReply::member(dic, "owner");
    // The owner is parsed only when the "owner" member is present, so a monster without one keeps
    // a null owner instead of a default user.
    if (!ServerReply::isMissing(owner)) monster->owner = BHUser::parseFrom(owner);
    monster->monsterId = Extends::getIntValueForKey(dic, "mon_id");
    monster->monsterLevel = Extends::getIntValueForKey(dic, "mon_level");
    monster->monsterStar = Extends::getIntValueForKey(dic, "mon_star");
    monster->masterLevel = Extends::getIntValueForKey(dic, "mon_master_lv");
    monster->rune1 = Extends::getIntValueForKey(dic, "rune1");
    monster->rune2 = Extends::getIntValueForKey(dic, "rune2");
    return monster;
}
