#pragma once

#include "BaseFunction/BaseView/InfoViewDelegate.h"

// Counts how often an info view told its delegate that it closed.
class ClosingListener : public InfoViewDelegate {
public:
    void onInfoViewClosed() override { ++closed; }
    int closed = 0;
};
