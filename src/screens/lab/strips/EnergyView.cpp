/*
 * Lays out five TopEnergyView counters for energy indexes 1 to 5, 28 points apart (index 3 sits at
 * x 56). Each shows the cost's amount and is flagged when it exceeds what GameData holds; a null
 * cost shows 0 in all five.
 */
#include "screens/lab/strips/EnergyView.h"

#include "model/player/GameData.h"
#include "model/static/GameEnergy.h"
#include "platform/foundation/Format.h"
#include "screens/tower/bars/TopEnergyView.h"

#include <string>

std::shared_ptr<EnergyView> EnergyView::initWithData(platform::Rect frame, const std::shared_ptr<GameEnergy>& energy)
{
    auto view = std::make_shared<EnergyView>(frame, energy);
    view->initUI();
    return view;
}

void EnergyView::initUI()
{
    auto gameData = GameData::shareInstance();
    for (int index = 1; index <= 5; ++index) {
        auto counter = TopEnergyView::initWithIndex({28.f * float(index - 1), 0, 28, 25}, index, false);
        const int need = energy ? energy->getEnergy(index) : 0;
        counter->updateText(platform::format("%d", {need}), need > gameData->getEnergy(index));
        addSubview(counter);
    }
}
