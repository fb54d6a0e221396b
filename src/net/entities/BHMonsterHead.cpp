/*
 * Decides whether the signed-in player's custom head shows this monster: headID 25 gives 25 / 3 =
 * 8, which matches monsterId 8 at any level.
 */
#include "net/entities/BHMonsterHead.h"

#include "net/BHAccountClient.h"
#include "net/BHPlayerLink.h"
#include "net/entities/BHUser.h"

bool BHMonsterHead::isCurrentHead() const {
    auto me = BHAccountClient::shareInstance()->me();
    return BHPlayerLink::shared().useCustomHead() && me && me->headID() / 3 == monsterId;
}
