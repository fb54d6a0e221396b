#pragma once

class TopSwitch;

// Told when another button of the switch becomes the selection.
class TopSwitchDelegate {
public:
    virtual ~TopSwitchDelegate() = default;
    virtual void switchButtonTouch(TopSwitch* topSwitch, long index) = 0;
};
