/*
 * Builds a column of four buttons from a table that pairs each title with a member function
 * pointer. The buttons start at y 100 and sit 50 points apart, so the last one, "clear", lands at
 * y 250. Two buttons change the shared counters directly and two hand the data to the cloud
 * singleton. Backup and restore only log their outcome when the callback runs, and nothing is
 * shown on screen.
 */
#include "screens/social/developer/CloudBackupTestView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "model/cloud/CloudData.h"
#include "model/player/BHShareData.h"
#include "platform/foundation/Log.h"

POPUP_CLASS_REGISTER(CloudBackupTestView);

void CloudBackupTestView::initParam()
{
    PopViewBase::initParam();
    _isSetBg = false;
}

void CloudBackupTestView::initUI()
{
    PopViewBase::initUI();
    auto owner = platform::Owner::of(shared_from_this());
    struct Row {
        const char* title;
        void (CloudBackupTestView::*action)();
    };
    const Row rows[] = {{"test", &CloudBackupTestView::btnTestClick},
                        {"backup", &CloudBackupTestView::btnBackupClick},
                        {"restore", &CloudBackupTestView::btnRestoreClick},
                        {"clear", &CloudBackupTestView::btnClearClick}};
    float y = 100;
    for (const Row& row : rows) {
        auto action = row.action;
        // The lambda calls the member function through its pointer on this view, so one loop
        // serves all four rows.
        addSubview(CreateButton::popButton({50, y}, owner, [this, action](platform::Control&) { (this->*action)(); }, row.title));
        y += 50;
    }
}

void CloudBackupTestView::btnTestClick() { BHShareData::shareInstance()->increaseInteger("UnlockRecipeCount"); }

void CloudBackupTestView::btnBackupClick()
{
    CloudData::shareInstance()->backup([](bool ok) { platform::Log::info(ok ? "backup success." : "backup fail."); });
}

void CloudBackupTestView::btnRestoreClick()
{
    CloudData::shareInstance()->restore([](bool ok) { platform::Log::info(ok ? "restore success." : "restore fail."); });
}

void CloudBackupTestView::btnClearClick() { BHShareData::shareInstance()->clearTest(); }
