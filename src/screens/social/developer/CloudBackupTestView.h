#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"

// A developer's tool, opened by nothing in play: counts a shared counter up, backs up, restores and
// clears the shared counters, logging each outcome.
class CloudBackupTestView : public PopViewBase {
public:
    void initParam() override;
    void initUI() override;
    void btnTestClick();
    void btnBackupClick();
    void btnRestoreClick();
    void btnClearClick();
};
