#pragma once

#include "BaseFunction/BaseView/ControllerBase.h"

// A plain screen on the light grey of the game's lists.
class CommonMainController : public ControllerBase {
public:
    void initUI() override;
};
