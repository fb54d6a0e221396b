/*
 * Builds avatar heads: the shared default head, heads sold by the server from their records, and
 * monster heads from a monster identifier and level index.
 */
#include "net/entities/BHHead.h"

#include "BaseFunction/Extends.h"
#include "net/ServerReply.h"
#include "net/entities/BHDefaultHead.h"
#include "net/entities/BHMonsterHead.h"
#include "net/entities/BHWebHead.h"
#include "platform/foundation/SharedInstance.h"

std::shared_ptr<BHHead> BHHead::defaultHead() { return platform::SharedInstance<BHDefaultHead>::get(); }

std::shared_ptr<BHHead> BHHead::parse(const Json& dic) {
    auto head = std::make_shared<BHWebHead>();
    // A non-object record gives a web head with default fields (identifier 0, owned, not hidden).
    if (!dic.is_object()) return head;
    head->setHeadId(Extends::getIntValueForKey(dic, "id"));
    head->name = ServerReply::text(dic, "name");
    // The address goes through setUrl rather than a field, so BHWebHead can act on it.
    head->setUrl(ServerReply::text(dic, "url"));
    head->price = Extends::getIntValueForKey(dic, "price");
    head->identify = ServerReply::text(dic, "identify");
    head->type = Extends::getIntValueForKey(dic, "type");
    head->own = Extends::getBoolValueForKey(dic, "own");
    head->isHidden = Extends::getBoolValueForKey(dic, "is_hidden");
    return head;
}

// Only the monster identifier and level are stored; the monster head derives its identifier from
// them.
std::shared_ptr<BHHead> BHHead::parse(int32_t monsterId, int32_t level) {
    auto head = std::make_shared<BHMonsterHead>();
    head->monsterId = monsterId;
    head->monsterLevel = level;
    return head;
}
