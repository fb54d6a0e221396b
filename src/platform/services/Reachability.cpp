/*
 * Returns the one shared Reachability that SharedInstance holds.
 */
#include "platform/services/Reachability.h"

#include "platform/foundation/SharedInstance.h"

namespace platform {

Reachability& Reachability::shared() { return *SharedInstance<Reachability>::get(); }

}  // namespace platform
