#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/ui/ImageView.h"

#include <memory>
#include <vector>

class SlotInfo;

// The looping glow behind a potion button, lit while a living party member is below 30 % of its
// HP and a potion of the kind is at hand.
class BloodLightView : public BaseView {
public:
    static std::shared_ptr<BloodLightView> initWidthData(platform::Rect frame, std::vector<std::shared_ptr<SlotInfo>> slotArray,
                                                         int32_t potionType);
    using BaseView::BaseView;

    void initUI() override;
    void doViewShow() override;
    void doViewDisappear() override;
    void checkPlayAnimal();
    void playImageAnimal();
    void removeImageAnimal();
    int32_t getPoitonCount() const;
    bool isPlayAnimal() const { return _isPlayAnimal; }

    std::vector<std::shared_ptr<SlotInfo>> slotArray;
    int32_t potionType = 0;

private:
    std::shared_ptr<platform::ImageView> _imgAnimalView;
    std::vector<platform::ImagePtr> _animalImages;
    bool _isPlayAnimal = false;
};
