#include "model/battle/BattleWorld.h"

#include "platform/foundation/SharedInstance.h"

namespace {
// The plugged-in world; nothing until the player's state plugs one in.
std::shared_ptr<BattleWorld>& plugged()
{
    static std::shared_ptr<BattleWorld> world;
    return world;
}

class NoWorld : public BattleWorld {};
}  // namespace

std::shared_ptr<BattleWorld> BattleWorld::shared()
{
    if (auto world = plugged())
        return world;
    return platform::SharedInstance<NoWorld>::get();
}

void BattleWorld::setShared(std::shared_ptr<BattleWorld> world) { plugged() = std::move(world); }
