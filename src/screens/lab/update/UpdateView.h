#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "screens/lab/update/UpdateViewDelegate.h"

#include <memory>
#include <string>

class CommonBaseController;
class GameEnergy;
class GameMonster;
class SlotInfo;

// The popup in which the player pays for the next timed step of a slot monster (update, grade-up
// or revive) with crystals or energies, and which then hands the step to its delegate.
class UpdateView : public PopViewBase {
public:
    UpdateView(platform::Rect frame, std::shared_ptr<SlotInfo> slotInfo, const std::shared_ptr<CommonBaseController>& superView);

    void initUI() override;
    // Builds the content and sets the cost; supplied by the subclass.
    virtual void initUpdateUI() {}
    void closeWithUpdate(int energyType);
    void doUpdateViewQuit();
    void tokenButtonTouch();
    void energy2ButtonTouch();
    void buttonCloseClick();

    std::shared_ptr<UpdateViewDelegate> updateDelegate() const { return _updateDelegate.lock(); }
    void setUpdateDelegate(const std::shared_ptr<UpdateViewDelegate>& delegate) { _updateDelegate = delegate; }

    std::shared_ptr<SlotInfo> slotInfo;
    std::shared_ptr<GameMonster> monster;
    std::shared_ptr<GameEnergy> energy;
    std::weak_ptr<CommonBaseController> superView;
    bool isRevive = false;

protected:
    // The message of a missing resource; Sure leaves for the screen that provides it.
    void showMissing(const std::string& key, int viewType);

private:
    std::weak_ptr<UpdateViewDelegate> _updateDelegate;
};
