/*
 * Flashes a looping light over the potion area while potions of its type are held and a living
 * party slot is low on HP. checkPlayAnimal makes the decision, playImageAnimal and
 * removeImageAnimal start and stop the frame animation, and showing or hiding the view runs these
 * again or stops them.
 */
#include "screens/battle/BloodLightView.h"

#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "screens/battle/effects/EffectImageBase.h"

std::shared_ptr<BloodLightView> BloodLightView::initWidthData(platform::Rect frame, std::vector<std::shared_ptr<SlotInfo>> slots,
                                                              int32_t type)
{
    auto view = std::make_shared<BloodLightView>(frame);
    view->slotArray = std::move(slots);
    view->potionType = type;
    view->initUI();
    return view;
}

void BloodLightView::initUI()
{
    // The image view is added as a subview only when the animation first plays.
    _imgAnimalView = std::make_shared<platform::ImageView>(bounds());
    _animalImages = EffectImageBase::loadFrames("rect_light");
}

int32_t BloodLightView::getPoitonCount() const
{
    auto data = GameData::shareInstance();
    // A type other than 1 or 2 counts as zero, so the light never plays for it.
    return potionType == 1 ? data->getPotion() : potionType == 2 ? data->getPotion2() : 0;
}

void BloodLightView::checkPlayAnimal()
{
    if (getPoitonCount() == 0) {
        removeImageAnimal();
        return;
    }
    for (const auto& slot : slotArray) {
        if (!slot || slot->checkEmptyOrDead())
            continue;
        const int32_t hp = slot->getBattleCurrentHp();
        // Low means above zero and under 30% of the slot's HP: at 1000 HP, 299 plays the light and
        // 300 does not.
        if (hp > 0 && static_cast<double>(hp) < 0.3 * slot->getSlotHp()) {
            playImageAnimal();
            return;
        }
    }
    removeImageAnimal();
}

void BloodLightView::playImageAnimal()
{
    if (_isPlayAnimal)
        return;
    if (!_imgAnimalView->superview())
        addSubview(_imgAnimalView);
    setHidden(false);
    _isPlayAnimal = true;
    _imgAnimalView->animationImages = _animalImages;
    // Gives each frame 50/1000 of the duration unit, so 12 frames make 0.6.
    _imgAnimalView->animationDuration = static_cast<double>(_animalImages.size()) * 50 / 1000;
    _imgAnimalView->animationRepeatCount = 0;
    _imgAnimalView->startAnimating();
}

void BloodLightView::removeImageAnimal()
{
    if (!_isPlayAnimal)
        return;
    // Stopping leaves the image view attached and this view unhidden.
    _imgAnimalView->removeAllAnimations();
    _isPlayAnimal = false;
}

void BloodLightView::doViewShow()
{
    if (!_isPlayAnimal)
        checkPlayAnimal();
}

void BloodLightView::doViewDisappear()
{
    if (_isPlayAnimal)
        removeImageAnimal();
}
