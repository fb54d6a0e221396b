#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"

#include <memory>
#include <string>

class PopButton;

// The about popup: the version and the maker's web site and mail address (links), plus the player
// group number for players reading simplified Chinese. The three values are settings of the build.
class SettingAboutView : public PopViewBase {
public:
    static std::string siteAddress();
    static std::string mailAddress();
    static std::string groupNumber();

    void initUI() override;
    void sentenceClick();
    void rewardClick();
    void btnCloseClick();

    const std::shared_ptr<platform::View>& panel() const { return _panel; }
    const std::shared_ptr<PopButton>& siteLink() const { return _siteLink; }
    const std::shared_ptr<PopButton>& mailLink() const { return _mailLink; }

private:
    std::shared_ptr<platform::View> _panel;
    std::shared_ptr<PopButton> _siteLink;
    std::shared_ptr<PopButton> _mailLink;
};
