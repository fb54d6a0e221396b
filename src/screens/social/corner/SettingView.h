#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "net/BHAccountDelegate.h"

#include <functional>
#include <memory>

class PopButton;
class PopMsgView;
class ProgressIndicatorView;
namespace platform {
class ImageView;
}

// The corner panel over every screen: settings, account and achievements buttons with their "new"
// marks. It shows the grant messages of the account client, and once the account has loaded it
// offers a newer cloud backup; after a restore it saves and ends the process, so the restored save
// loads at the next start.
class SettingView : public BaseView, public AccountPopMsgDelegate {
public:
    static constexpr int kTag = 120001;
    static constexpr const char* kBringTimerKey = "BringPopView";

    static std::shared_ptr<SettingView> initWithFrame(platform::Rect frame);
    using BaseView::BaseView;

    void initUI() override;
    void settingClick(bool withSound);
    void accountClick();
    void chengjiuClick();
    void showMsg(const std::string& message) override;
    void restoreFromCloud();
    void backapp();
    void refreshDailyQuestNewState();
    void onTouch();
    void showInfoAnimal(bool isClose, bool isAnimal);
    void showSettingView(bool isClose);

    void onAccountLoaded();
    void onAccountLogout();
    void onNoticeLoaded();
    void onDailyQuestCompleted();
    void achievementChanged();
    void soundChanged() {}

    const std::shared_ptr<PopButton>& settingButton() const { return _btnSetting; }
    const std::shared_ptr<PopButton>& accountButton() const { return _btnAccount; }
    const std::shared_ptr<PopButton>& achievementButton() const { return _btnChengjiu; }
    const std::shared_ptr<platform::ImageView>& accountMark() const { return _imgAccountNew; }
    const std::shared_ptr<platform::ImageView>& achievementMark() const { return _imgChengjiuNew; }
    bool isAchievement() const { return _isAchievement; }

private:
    void checkRestore();
    // One question of the restore prompt, kept in front by the "BringPopView" timer until answered.
    void askRestore(const std::string& text, std::function<void()> onSure);
    void refuseRestore();

    std::shared_ptr<platform::View> _settingView;
    platform::Rect _rect;
    std::shared_ptr<platform::View> _baseInfoView;
    std::shared_ptr<platform::View> _InfoView;
    std::shared_ptr<PopButton> _btnSetting;
    std::shared_ptr<PopButton> _btnAccount;
    std::shared_ptr<PopButton> _btnChengjiu;
    std::shared_ptr<platform::ImageView> _imgAccountNew;
    std::shared_ptr<platform::ImageView> _imgChengjiuNew;
    bool _isClose = false;
    bool _isAchievement = false;
    std::shared_ptr<ProgressIndicatorView> _waitingControl;
};
