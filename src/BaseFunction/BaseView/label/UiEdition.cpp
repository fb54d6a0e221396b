#include "BaseFunction/BaseView/label/UiEdition.h"

#include "net/ServerSettings.h"

bool UiEdition::isEnVersion() { return ServerSettings::isEnVersion(); }
