#pragma once

#include <memory>

class SlotInfo;
class UpdateView;

// Told by the update popup; both operations are optional (empty by default).
class UpdateViewDelegate {
public:
    virtual ~UpdateViewDelegate() = default;
    // The step was paid; the receiver starts it.
    virtual void onMonsterUpdate(UpdateView* view, const std::shared_ptr<SlotInfo>& slotInfo) {}
    // The popup left for another screen; the receiver closes itself without animation.
    virtual void onUpdateQuit() {}
};
