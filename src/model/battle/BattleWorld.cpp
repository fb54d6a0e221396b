#include "model/battle/BattleWorld.h"

#include "platform/foundation/Hook.h"
#include "platform/foundation/SharedInstance.h"

namespace {
// The plugged-in world; nothing until the start-up plugs one in.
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
    platform::reportEmptyHook("BattleWorld");
    return platform::SharedInstance<NoWorld>::get();
}

bool BattleWorld::isPlugged() { return plugged() != nullptr; }

void BattleWorld::setShared(std::shared_ptr<BattleWorld> world) { plugged() = std::move(world); }
