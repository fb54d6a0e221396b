#include "screens/lab/strips/EnergyView.h"

#include "model/player/GameData.h"
#include "model/static/GameEnergy.h"
#include "screens/lab/LabHooks.h"

#include <string>

std::shared_ptr<EnergyView> EnergyView::initWithData(platform::Rect frame, const std::shared_ptr<GameEnergy>& energy)
{
    auto view = std::make_shared<EnergyView>(frame, energy);
    view->initUI();
    return view;
}

void EnergyView::initUI()
{
    auto make = LabHooks::shareInstance()->makeItemCounter;
    if (!make) return;
    auto gameData = GameData::shareInstance();
    for (int index = 1; index <= 5; ++index) {
        auto counter = make({28.f * float(index - 1), 0, 28, 25}, index, false);
        const int need = energy ? energy->getEnergy(index) : 0;
        if (counter.updateText) counter.updateText(std::to_string(need), need > gameData->getEnergy(index));
        if (counter.view) addSubview(counter.view);
    }
}
