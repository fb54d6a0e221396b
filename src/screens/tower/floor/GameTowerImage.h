#pragma once

#include "platform/ui/Image.h"

#include <cstdint>

// The slices and backgrounds of the tower pictures (GameTower's class operations that answer images).
// A tower whose index has no pictures of its own (a generated tower) uses those of index 100.
class GameTowerImage {
public:
    enum FloorPart { Center = 1, Top = 2, Bottom = 3 };
    // "tower_center_%d", "tower_top_%d" or "tower_bottom_%d" of the picture index; nullptr for another part.
    static platform::ImagePtr getFloorBg(int32_t index, int32_t type);
    // "tower_bg_%d" of the index; index 1 is "ui_collect_bg".
    static platform::ImagePtr getTowerBg(int32_t index);
};
