/*
 * Gives access to the one shared settings object, and reads its edition flag from the server
 * settings.
 */
#include "app/BaseFunction.h"

#include "net/ServerSettings.h"
#include "platform/foundation/SharedInstance.h"

std::shared_ptr<BaseFunction> BaseFunction::shareInstance() { return platform::SharedInstance<BaseFunction>::get(); }

bool BaseFunction::IsEnVersion() const { return ServerSettings::isEnVersion(); }
