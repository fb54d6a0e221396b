/*
 * Parses one ranking entry. Its numbers come from the top level, while the user and up to three
 * team monsters come from the nested "user" record.
 */
#include "net/entities/BHRank.h"

#include "BaseFunction/Extends.h"
#include "net/ServerReply.h"
#include "net/entities/BHMonster.h"
#include "net/entities/BHUser.h"

namespace {
// A missing slot stays null instead of becoming a default monster, since BHMonster::parseFrom
// always returns an object.
std::shared_ptr<BHMonster> monsterIn(const Json& user, const char* key) {
    const Json& record = ServerReply::member(user, key);
    return ServerReply::isMissing(record) ? nullptr : BHMonster::parseFrom(record);
}
}  // namespace

std::shared_ptr<BHRank> BHRank::parseFrom(const Json& dic) {
    auto rank = std::make_shared<BHRank>();
    // A value that is not an object gives a rank of zeros with no user and no team.
    if (!dic.is_object()) return rank;
    rank->rank = Extends::getIntValueForKey(dic, "rank");
    rank->floor = Extends::getIntValueForKey(dic, "floor");
    rank->maxCombo = Extends::getIntValueForKey(dic, "max_combo");
    rank->updateDate = Extends::getDateValueForKey(dic, "update_date");
    const Json& user = ServerReply::member(dic, "user");
    rank->user = BHUser::parseFrom(user);
    rank->monster1 = monsterIn(user, "monster1");
    rank->monster2 = monsterIn(user, "monster2");
    rank->monster3 = monsterIn(user, "monster3");
    return rank;
}
