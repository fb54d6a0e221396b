#pragma once

#include "BaseFunction/BaseView/topbar/TopSwitchDelegate.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <vector>

class BottomBarViewDelegate;
namespace platform {
class Button;
class ImageView;
}

// The five tabs along the bottom of the screen: energy island, lab, tower, dungeon list and mall.
// A tab always returns to the lab first and then opens its screen, so the tab's screen is made anew.
class BottomBarView : public platform::View, public TopSwitchDelegate {
public:
    static constexpr int kTabTagBase = 1230000;
    static constexpr int kBadgeTag = 1240000;
    static constexpr int kTabCount = 5;
    enum Tab { TabIsland = 0, TabLab = 1, TabTower = 2, TabDungeon = 3, TabMall = 4 };

    static std::shared_ptr<BottomBarView> init();
    // The shared bottom bar of ViewManager (nullptr while a plain view stands in for it).
    static std::shared_ptr<BottomBarView> shared();
    static float barHeight();

    void initUI();
    void SetUIModeImage() {}
    std::vector<std::string> getImageArray() const;
    std::vector<std::string> getSelectedImageArray() const;
    std::shared_ptr<platform::Button> createBottomButton(platform::Rect frame, int tag, const std::string& title,
                                                         const std::string& img, const std::string& selImg);
    // isClick lets the delegate veto; isAnimal also switches the screen.
    void setSelectIndex(int index, bool isAnimal, bool isClick);
    void setSelectIndex(int index, bool isAnimal) { setSelectIndex(index, isAnimal, true); }
    void buttonTouch(platform::Button& button);
    void switchButtonTouch(TopSwitch* sender, long index) override;
    void resetBottomBtn();
    void onlineConfigCallBack(const platform::Notification& notification);
    bool checkEnterDungon() const { return true; }

    void setPayTitle(const std::string& title);
    void setButtonEnable(bool enabled);
    void showNewAtIndex(int index, bool isShow);
    // The selected tab, -1 while none is selected.
    int getSelectIndex() const;
    int getBarIndex() const { return getSelectIndex(); }
    std::shared_ptr<platform::Button> buttonAt(int index) const;

    std::shared_ptr<BottomBarViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<BottomBarViewDelegate>& delegate) { _delegate = delegate; }

    using platform::View::View;

private:
    void setTabImages(platform::Button& button, const std::string& img, const std::string& selImg);

    std::weak_ptr<BottomBarViewDelegate> _delegate;
    platform::Button* _selectButton = nullptr;
    std::shared_ptr<platform::ImageView> _bgView;
    int btnWidth = 0;
};
