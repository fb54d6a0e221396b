#include "model/battle/BattleWorld.h"

#include "platform/foundation/Hook.h"
#include "platform/foundation/SharedInstance.h"

namespace {
class NoWorld : public BattleWorld {};

// The plugged-in world; until the start-up plugs one in, a world that answers and credits nothing.
platform::Hook<std::shared_ptr<BattleWorld>()>& pluggedWorld()
{
    static platform::Hook<std::shared_ptr<BattleWorld>()> world{
        "BattleWorld", [] { return std::shared_ptr<BattleWorld>(platform::SharedInstance<NoWorld>::get()); }};
    return world;
}
}  // namespace

std::shared_ptr<BattleWorld> BattleWorld::shared() { return pluggedWorld()(); }

void BattleWorld::setShared(std::shared_ptr<BattleWorld> world)
{
    if (world)
        pluggedWorld() = [world = std::move(world)] { return world; };
    else
        pluggedWorld() = nullptr;
}
