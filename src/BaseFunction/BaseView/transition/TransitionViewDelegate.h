#pragma once

class TransitionView;

// Told when a cube turn starts, finishes or is cancelled; every operation is optional.
class TransitionViewDelegate {
public:
    virtual ~TransitionViewDelegate() = default;
    virtual void TransitionViewDidStart(TransitionView* view) {}
    virtual void TransitionViewDidFinish(TransitionView* view) {}
    virtual void TransitionViewDidCancel(TransitionView* view) {}
};
