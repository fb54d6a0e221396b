/*
 * Implements the steps shared by every update popup. The constructor reads the revive state and
 * the static monster from the slot. initUI runs the base setup, then the subclass's initUpdateUI.
 * Each pay handler either pays through closeWithUpdate or shows a missing-resource message.
 */
#include "screens/lab/update/UpdateView.h"

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/SoundEngine.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameEnergy.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"

UpdateView::UpdateView(platform::Rect frame, std::shared_ptr<SlotInfo> slot, const std::shared_ptr<CommonBaseController>& screen)
    : PopViewBase(), slotInfo(std::move(slot)), superView(screen)
{
    setFrame(frame);
    if (slotInfo) {
        isRevive = slotInfo->checkDeadState();
        monster = GameInfo::shareInstance()->getGameMonster(slotInfo->monsterId);
    }
}

void UpdateView::initUI()
{
    PopViewBase::initUI();
    initUpdateUI();
}

void UpdateView::closeWithUpdate(int energyType)
{
    auto delegate = updateDelegate();
    // The payment is taken only when a delegate exists, returns true and a cost is set. The popup
    // closes in every case.
    if (delegate && delegate->onMonsterUpdate(this, slotInfo) && energy) GameData::shareInstance()->callMonsterUseEnergy(*energy, energyType);
    closeWithAnimal();
}

void UpdateView::doUpdateViewQuit()
{
    // Keeps the popup alive through the close and the delegate call, in case closing drops its
    // other references.
    auto keep = shared_from_this();
    closeWithoutAnimal();
    if (auto delegate = updateDelegate()) delegate->onUpdateQuit();
}

void UpdateView::showMissing(const std::string& key, int viewType)
{
    auto screen = superView.lock();
    if (!screen) return;
    std::weak_ptr<UpdateView> weakSelf = std::static_pointer_cast<UpdateView>(shared_from_this());
    screen->showGameMsg(key, [weakSelf, viewType](int answer) {
        auto self = weakSelf.lock();
        // Only answer 1 leaves for the other screen, and only while the popup still exists.
        if (answer != 1 || !self) return;
        self->doUpdateViewQuit();
        ViewManager::shareInstance()->showView(viewType, false);
    });
}

void UpdateView::tokenButtonTouch()
{
    SoundEngine::shareInstance()->playSound(4);
    // Crystals pay with energy type 1 and energies with type 0. A missing cost counts as a
    // shortfall.
    if (energy && energy->token <= GameData::shareInstance()->getToken())
        closeWithUpdate(1);
    else
        showMissing("navigateMarket", 5);
}

void UpdateView::energy2ButtonTouch()
{
    SoundEngine::shareInstance()->playSound(4);
    if (energy && GameData::shareInstance()->checkEnergy(*energy))
        closeWithUpdate(0);
    else
        showMissing("callMissEnergyMsg", 3);
}

void UpdateView::buttonCloseClick()
{
    SoundEngine::shareInstance()->playSound(4);
    closeWithAnimal();
}
