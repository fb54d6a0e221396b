#pragma once

#include "model/static/GameInfo.h"

// What the world modes add to the static lookups: the loaded dungeon's monsters and towers and the
// generated endless tower, each read from its mode when a lookup asks.
class WorldContent {
public:
    static GameInfo::OutsideContent outsideContent();
};
