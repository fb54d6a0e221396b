#pragma once

#include "BaseFunction/BaseView/BaseView.h"

#include <memory>

class GameEnergy;

// A row of the five element energies of a cost, each figure red when the player holds less.
class EnergyView : public BaseView {
public:
    EnergyView(platform::Rect frame, std::shared_ptr<GameEnergy> energy) : BaseView(frame), energy(std::move(energy)) {}
    static std::shared_ptr<EnergyView> initWithData(platform::Rect frame, const std::shared_ptr<GameEnergy>& energy);
    void initUI() override;

    std::shared_ptr<GameEnergy> energy;
};
