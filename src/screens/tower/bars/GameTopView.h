#pragma once

#include "BaseFunction/BaseView/BaseView.h"

#include <memory>

class TopLevelView;
class TopEnergyView;

// The strip along the top of every screen: the level panel and the five element energies. The
// shared one is made with ViewManager and lives for the process; a popup may make its own.
class GameTopView : public BaseView {
public:
    static std::shared_ptr<GameTopView> init();
    // The shared top bar of ViewManager (nullptr while a plain view stands in for it).
    static std::shared_ptr<GameTopView> shared();
    static float barHeight();

    void initUI() override;

    const std::shared_ptr<TopLevelView>& levelView() const { return _levelView; }
    // The counter of element energy 1 to 5.
    std::shared_ptr<TopEnergyView> energyView(int index) const;

    using BaseView::BaseView;

private:
    std::shared_ptr<TopLevelView> _levelView;
};
