#pragma once

#include "BaseFunction/BaseView/topbar/TopSwitch.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"

#include <memory>

// Told when the player taps a disabled tab, which selects nothing.
class CallTopSwitchDelegate : public TopSwitchDelegate {
public:
    virtual void lockedButtonTouch(TopSwitch* topSwitch, long index) = 0;
};

// The tab strip of the summon screens: one picture tab per card box in a sideways-scrolling row of
// overlapping tabs under a thin bar; tabs can be disabled and carry a "new" badge.
class CallTopSwitch : public TopSwitch {
public:
    static constexpr int kNewBadgeTag = 10000;
    using TopSwitch::TopSwitch;
    using TopSwitch::setSelectIndex;

    void initUI(const std::vector<std::string>& arrTitles, int beginx, float top, const Images& arrImgs, const Images& arrSelectImgs,
                const Images& arrBgImgs, const Images& arrSelectBgImgs) override;
    void initButtonUI(const std::vector<std::string>& arrTitles, int beginx, float top, const Images& arrImgs, const Images& arrSelectImgs,
                      const Images& arrBgImgs, const Images& arrSelectBgImgs);
    void startAnimal();
    void setSelectIndex(long index, bool isScorll);
    // A disabled tab is closed: drawn faded, its tap selects nothing and tells the delegate instead.
    void setButtonEnableIndex(long index, bool isEnable);
    bool isButtonEnabled(long index) const;
    void showNewAtIndex(long index, bool isShow);

    const std::shared_ptr<platform::ScrollView>& topScroll() const { return _topSroll; }
    const std::shared_ptr<platform::View>& infoView() const { return _infoView; }

private:
    platform::Button* buttonAt(long index) const;
    void closedTabTouch(long index);

    std::shared_ptr<platform::ImageView> _topBgView;
    std::shared_ptr<platform::View> _topButtonView;
    std::shared_ptr<platform::View> _infoView;
    std::shared_ptr<platform::ScrollView> _topSroll;
};
