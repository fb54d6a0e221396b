#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/ui/ImageView.h"

#include <memory>

// The hexagonal rarity badge behind a slot monster: a plain hexagon, with a coloured background and a
// pulsing ornament for rarity 2 to 5, and a dead mode without them.
class SixView : public BaseView {
public:
    SixView(platform::Rect frame, int rarity) : BaseView(frame), _rarity(rarity) {}
    static std::shared_ptr<SixView> initWithData(platform::Rect frame, int rarity);

    void initUI() override;
    void setDeadMode();
    void animateAdorn();
    void doViewShow() override;
    void doViewDisappear() override;

    const std::shared_ptr<platform::ImageView>& ornament() const { return _imgAnimal; }
    const std::shared_ptr<platform::ImageView>& rarityBackground() const { return _imgAnimalBg; }

private:
    int _rarity = 0;
    std::shared_ptr<platform::ImageView> _imgAnimal;
    std::shared_ptr<platform::ImageView> _imgAnimalBg;
};
