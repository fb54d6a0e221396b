#pragma once

#include "platform/ui/ImageView.h"

#include <memory>

// The panel of the purchase and treasure results: "market_result_bg" stretched to the height,
// as wide as the picture, centred in the container's width, with the "congratulationLabel" title.
std::shared_ptr<platform::ImageView> makeResultPanel(float containerWidth, float y, float height);
