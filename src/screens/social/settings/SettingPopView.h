#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"

#include <memory>

class PopButton;
class ProgressIndicatorView;

// The settings popup of the corner panel: sharing with the daily share reward, rating, cloud backup
// and redeem codes in a scrolling column, over a bar with music, sound effects and about. It does not
// count as an open popup, so queued messages (a redeemed code's grants) open over it.
class SettingPopView : public PopViewBase, public platform::TextFieldDelegate, public platform::ScrollViewDelegate {
public:
    static constexpr int kShareTagBase = 10000;
    static constexpr int kBadgeTag = 20000;
    static constexpr platform::Size kRootSize{306, 387};

    void initUI() override;
    void showView() override;
    void removeFromSuperview() override;
    bool keepsQueueWaiting() const override { return false; }

    void initButtons();
    void initShareButtons();
    void createShareButton(const std::string& image, int startx, int type);
    void refreshShareButtons();
    static bool isCanShare(int64_t now, int64_t last);
    void shareClick(int type);
    void soundChanged();
    void soundClick();
    void effectClick();
    void aboutClick();
    void btnCloseClick();
    void btnReviewClick();
    void btnBackupClick();
    void btnRedeemClick();

    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;
    void scrollViewDidScroll(platform::ScrollView&) override;

    const std::shared_ptr<platform::View>& root() const { return _root; }
    const std::shared_ptr<platform::View>& shareView() const { return _shareView; }
    const std::shared_ptr<PopButton>& soundButton() const { return _btnSound; }
    const std::shared_ptr<PopButton>& effectButton() const { return _btnEffect; }
    const std::shared_ptr<PopButton>& aboutButton() const { return _btnAbout; }
    const std::shared_ptr<PopButton>& reviewButton() const { return _btnReview; }
    const std::shared_ptr<PopButton>& backupButton() const { return _btnBackup; }
    const std::shared_ptr<PopButton>& redeemButton() const { return _btnRedeem; }
    const std::shared_ptr<platform::TextField>& redeemField() const { return _txtRedeem; }
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return _scrollView; }

private:
    std::shared_ptr<platform::View> addPanel(platform::Rect frame, const std::string& plate, const std::string& titleKey);
    std::shared_ptr<PopButton> panelButton(platform::View& panel, const std::string& titleKey, void (SettingPopView::*action)());
    void setBadge(int type, bool canEarn);
    // Shows the progress overlay and runs the exchange; `finish` hides it again.
    void showWaiting();
    void hideWaiting();
    // Uploads the backup while the indicator shows; says how it went.
    void uploadBackup();

    std::shared_ptr<platform::View> _root;
    std::shared_ptr<platform::ScrollView> _scrollView;
    std::shared_ptr<platform::View> _shareView;
    std::shared_ptr<platform::View> _soundSetting;
    std::shared_ptr<PopButton> _btnSound, _btnEffect, _btnAbout;
    std::shared_ptr<PopButton> _btnReview, _btnBackup, _btnRedeem;
    std::shared_ptr<platform::TextField> _txtRedeem;
    std::shared_ptr<ProgressIndicatorView> _waitingControl;
    bool _releasedQueue = false;
};
