#pragma once

#include "BaseFunction/BaseView/label/UiEdition.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"

// What the tower screens share: the kinds of tower and the small measures of their layout.
namespace TowerLayout {
// Tower kinds as the towers' data number them (GameTower::towerType).
inline constexpr int kDungeonTowerType = 1;
inline constexpr int kEndlessTowerType = 2;
inline constexpr int kNightmare = 3;

// A coordinate cut to whole points (toward zero), as the tower's pictures are placed.
inline float whole(float value) { return static_cast<float>(static_cast<int>(value)); }
// A picture's size; a missing picture measures nothing.
inline platform::Size imageSize(const platform::ImagePtr& image) { return image ? image->size() : platform::Size{}; }
// The tablet layout.
inline bool isPad() { return platform::Device::current().isTablet(); }
}  // namespace TowerLayout
