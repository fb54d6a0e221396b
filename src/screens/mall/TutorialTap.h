#pragma once

#include <functional>
#include <memory>

// A tap the tutorial follows: while the player is new it posts "NotifyHideToturialArrow" before
// the action and "NotifyToturialNext" after it, with the tapped object.
void tutorialTap(const std::shared_ptr<void>& object, const std::function<void()>& action);
