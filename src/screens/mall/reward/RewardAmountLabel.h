#pragma once

#include "BaseFunction/BaseView/label/UIStrokeLabel.h"

#include <cstdint>
#include <memory>

// The "+%d" amount beside a reward picture: white on a red outline, exactly as large as its text.
std::shared_ptr<UIStrokeLabel> makeRewardAmountLabel(int32_t amount, platform::Point origin);
