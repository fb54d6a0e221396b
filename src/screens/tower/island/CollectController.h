/*
 * Declares the energy-island controller, which is both the islands' delegate and GameField's
 * delegate. It keeps one island member per field plus the panel labels, and exposes read accessors
 * so the islands and labels can be inspected from outside.
 */
#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "model/world/field/GameField.h"
#include "screens/tower/island/IslandViewDelegate.h"

#include <memory>
#include <vector>

class IslandView;
namespace platform {
class Button;
class Label;
}

// Screen 3, the energy island: six floating islands harvested with collect energy (the crystal
// island rests two hours of server time), and a panel with the energy, the time to the next point
// and the refill for crystals.
class CollectController : public CommonBaseController, public IslandViewDelegate, public GameFieldDelegate {
public:
    static constexpr int kHarvestSound = 8;
    // Field number of the crystal island; it is also the highest field, so loops over 1 to
    // kCrystalField cover every island.
    static constexpr int kCrystalField = 6;
    // Length of the crystal island's rest; together with the remaining time it sets the scale of
    // the countdown bar.
    static constexpr int kCrystalCycleSeconds = 7200;

    void initUI() override;
    void buildView();
    void buildView_Pad();
    // The defaults give no adornment and the same blue outline used by the crystal and thunder
    // entries.
    std::shared_ptr<IslandView> createIsland(int field, platform::Point location, platform::Point iconLocation,
                                             platform::ImagePtr adornImage = nullptr,
                                             platform::Color titleStrokeColor = platform::Color::rgb(0, 64, 147));
    std::shared_ptr<platform::Button> createEnergyPanel();
    std::shared_ptr<platform::Button> createEnergyPanel_Pad();

    void onClick(IslandView* island) override;
    void onUpdateValue(const platform::Notification& notification);
    void onEnergyRemainTimeChanged() override;
    void onPowerRemainTimeChanged(int32_t field) override;
    void refreshCyrstalIslandState();
    void chargeEnergyButtonClick(platform::View* sender);
    void alertForChargeFull();
    void resumeAnimation();
    void stopAnimation();

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Maps a field number to its island; returns nullptr outside 1 to 6.
    std::shared_ptr<IslandView> island(int field) const;
    const std::shared_ptr<platform::Label>& energyCountLabel() const { return lblEnergyCount; }
    const std::shared_ptr<platform::Label>& countDownLabel() const { return lblCountDown; }
    const std::shared_ptr<platform::Button>& energyPanel() const { return _energyPanel; }

private:
    void addIslands(bool isPad);
    // Builds the panel for either layout and also registers observers, so it should run only once
    // per controller.
    std::shared_ptr<platform::Button> energyPanel(bool isPad);
    void showEnergyCount();

    // Rewritten as "count/max" on every energy change.
    std::shared_ptr<platform::Label> lblEnergyCount;
    // Countdown to the next energy point, or "--/--".
    std::shared_ptr<platform::Label> lblCountDown;
    // Holds the background and the islands; initUI centres it on the screen.
    std::shared_ptr<platform::View> _root;
    // One member per field, assigned in addIslands; it stays null if that field is never built.
    std::shared_ptr<IslandView> crystalIsland;
    std::shared_ptr<IslandView> fireIsland;
    std::shared_ptr<IslandView> waterIsland;
    std::shared_ptr<IslandView> thunderIsland;
    std::shared_ptr<IslandView> natureIsland;
    std::shared_ptr<IslandView> stoneIsland;
    std::shared_ptr<platform::Button> _energyPanel;
};
