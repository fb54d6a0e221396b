#pragma once

// May stop the top bar's back action: answering NO keeps the screen.
class TopViewDelegate {
public:
    virtual ~TopViewDelegate() = default;
    virtual bool onTopBackTouch() { return true; }
};
