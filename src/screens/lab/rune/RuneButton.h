#pragma once

#include "BaseFunction/BaseView/button/PopButton.h"
#include "platform/foundation/NotificationCenter.h"

#include <memory>

// A rune socket of a slot monster for one rune type: the fitted rune's picture or an empty socket;
// a tap opens the rune panel.
class RuneButton : public PopButton {
public:
    RuneButton(platform::Rect frame, int monsterId, int runeType) : PopButton(frame), _monsterId(monsterId), _runeType(runeType) {}
    static std::shared_ptr<RuneButton> initWithData(platform::Rect frame, int monsterId, int runeType);

    void resetRune();
    void runeChanged(const platform::Notification& notification);
    void runeClick();

private:
    int _monsterId = 0;
    int _runeType = 0;
};
