#pragma once

// Asked before a tapped tab of the bottom bar is selected; NO vetoes the tap.
class BottomBarViewDelegate {
public:
    virtual ~BottomBarViewDelegate() = default;
    virtual bool onBottomButtonClick(int index) = 0;
};
