/*
 * Keeps the one shared player link; plug replaces all its hooks by assignment.
 */
#include "net/BHPlayerLink.h"

#include "platform/foundation/SharedInstance.h"

BHPlayerLink& BHPlayerLink::shared() { return *platform::SharedInstance<BHPlayerLink>::get(); }

void BHPlayerLink::plug(BHPlayerLink link) { shared() = std::move(link); }
