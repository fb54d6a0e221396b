/*
 * Plays the shared sound engine's open and close sounds, chosen by fixed sound numbers, for any
 * BaseView.
 */
#include "BaseFunction/BaseView/BaseView.h"

#include "BaseFunction/SoundEngine.h"

namespace {
constexpr int32_t kOpenSound = 11, kCloseSound = 10;
}

void BaseView::playOpenSound() { SoundEngine::shareInstance()->playSound(kOpenSound); }

void BaseView::playCloseSound() { SoundEngine::shareInstance()->playSound(kCloseSound); }
