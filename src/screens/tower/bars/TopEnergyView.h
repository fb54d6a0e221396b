#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/foundation/NotificationCenter.h"

#include <memory>
#include <string>

class UIStrokeLabel;
namespace platform {
class ImageView;
}

// One counter of an energy, the crystals, the dust or the soul (item index 1-5, 6, 8, 9). In the
// bar style it sits on its own backdrop, shows the player's value and follows its changes (only when
// its creator tagged it 10000 + index); in the cost style its owner sets the number.
class TopEnergyView : public BaseView {
public:
    static constexpr int kTagBase = 10000;

    // The frame first, then the item index and the style (YES the bar style).
    static std::shared_ptr<TopEnergyView> initWithIndex(platform::Rect frame, int index, bool isSet);

    void initUI() override;
    void initEnergyUI();
    void updateValue();
    void onUpdateValue(const platform::Notification& notification);
    // The cost style's number; red when the player lacks that amount.
    void updateText(const std::string& text, bool isNeed);

    int index() const { return _index; }
    const std::shared_ptr<UIStrokeLabel>& numberLabel() const { return labNumber; }
    const std::shared_ptr<platform::ImageView>& energyImage() const { return imgEnergy; }

    // The item index a changed property of the player refreshes, or 0.
    static int indexForProperty(const std::string& propertyName);

    using BaseView::BaseView;

private:
    std::shared_ptr<UIStrokeLabel> makeNumberLabel(platform::Rect frame);

    int _index = 0;
    bool _isSet = false;
    std::shared_ptr<UIStrokeLabel> labNumber;
    std::shared_ptr<platform::ImageView> imgEnergy;
    std::shared_ptr<platform::ImageView> imgEnergyBg;
};
