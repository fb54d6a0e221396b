#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"

#include <memory>

class TowerSelectViewDelegate;
namespace platform {
class Button;
class ScrollView;
}

// The choice of the tower to look at: a strip of the normal towers (and the endless tower once it
// is open), each open or greyed out. The nightmare form chooses the nightmare tower of the same id.
class TowerSelectView : public PopViewBase {
public:
    static constexpr int kTowerTagBase = 10000;
    static constexpr int kEndlessTowerId = 100000;

    static std::shared_ptr<TowerSelectView> initSelect(bool isNightmare);

    void initUI() override;
    void resetTowerScroll();
    void buttonTowerClick(platform::Button& button);
    void buttonCloseClick(platform::View* sender);
    // A closed tower's button: says what opens it.
    void buttonLockedClick();

    std::shared_ptr<TowerSelectViewDelegate> towerDelegate() const { return _towerDelegate.lock(); }
    void setTowerDelegate(const std::shared_ptr<TowerSelectViewDelegate>& delegate) { _towerDelegate = delegate; }
    const std::shared_ptr<platform::ScrollView>& towerScroll() const { return towerSroll; }
    bool isNightmare() const { return _isNightmare; }

    using PopViewBase::PopViewBase;

private:
    std::shared_ptr<platform::ScrollView> towerSroll;
    bool _isNightmare = false;
    std::weak_ptr<TowerSelectViewDelegate> _towerDelegate;
};
