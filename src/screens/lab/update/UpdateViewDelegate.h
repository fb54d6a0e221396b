#pragma once

#include <memory>

class SlotInfo;
class UpdateView;

// Told by the update popup; both operations are optional (empty by default).
class UpdateViewDelegate {
public:
    virtual ~UpdateViewDelegate() = default;
    // The player chose to pay: the receiver starts the step and answers whether it started. The popup
    // takes the payment only then, so a step that does not start costs nothing.
    virtual bool onMonsterUpdate(UpdateView* view, const std::shared_ptr<SlotInfo>& slotInfo) { return false; }
    // The popup left for another screen; the receiver closes itself without animation.
    virtual void onUpdateQuit() {}
};
