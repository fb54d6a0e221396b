/*
 * Implements the potion buttons. The base builds the count label and updates itself from
 * getBloodCount, while each subclass picks its image, the player property it watches and the
 * getter it counts from. A change of that property calls onCountChanged, which refreshes the label
 * and the enabled state and, for some buttons, whether the button is shown.
 */
#include "screens/battle/BloodButtonBase.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "model/player/GameData.h"
#include "platform/foundation/NotificationCenter.h"

void BloodButtonBase::initUI()
{
    // The count is right-aligned and ends 10 short of the button's right edge.
    labCount = CreateLable::CreateStrokeLable(platform::Rect(0, 8, bounds().width() - 10, 17), platform::Color::rgb(230, 230, 230), 15,
                                              platform::Color::black(), 2, "", false, platform::TextAlignment::Right);
    addSubview(labCount);
    updateBloodText();
}

void BloodButtonBase::updateBloodText()
{
    const int32_t count = getBloodCount();
    labCount->setText(std::to_string(count));
    setEnabled(count > 0);
    labCount->setHidden(buttonType != 1);
    // A card button only hides itself here; nothing in the base shows it again when the count
    // rises.
    if (buttonType == 2 && !isHidden() && count == 0)
        setHidden(true);
}

bool BloodButtonBase::pointInside(platform::Point point) const
{
    if (buttonType != 1)
        return PopButton::pointInside(point);
    // Only a visible potion picture takes taps; while the picture is hidden, the button ignores
    // all taps.
    return !imageView()->isHidden() && imageView()->frame().contains(point);
}

void BloodButtonBase::observePotion(const std::string& imageName, const std::string& propertyName)
{
    setImage(ImageService::load(imageName));
    auto owner = platform::Owner::of(std::static_pointer_cast<BloodButtonBase>(shared_from_this()));
    platform::NotificationCenter::defaultCenter().addObserver(owner, "NotifyUserChanaged", [this, propertyName](const auto& note) {
        // Other user changes are ignored, so each button refreshes only for its own potion
        // property.
        if (note.userInfo.is_object() && note.userInfo.value("propertyName", std::string()) == propertyName)
            onCountChanged();
    });
}

void BloodButton::initUI()
{
    BloodButtonBase::initUI();
    observePotion("top_blood", "potion");
}

int32_t BloodButton::getBloodCount() const { return GameData::shareInstance()->getPotion(); }

void GroupBloodButton::initUI()
{
    BloodButtonBase::initUI();
    observePotion("top_group_blood", "potion2");
}

int32_t GroupBloodButton::getBloodCount() const { return GameData::shareInstance()->getPotion2(); }

void InvincibleBloodButton::initUI()
{
    BloodButtonBase::initUI();
    observePotion("top_invincible_blood", "potion3");
    setHidden(getBloodCount() == 0);
}

int32_t InvincibleBloodButton::getBloodCount() const { return GameData::shareInstance()->getPotion3(); }

void InvincibleBloodButton::onCountChanged()
{
    updateBloodText();
    // The button is shown again as soon as the count rises above zero, whatever its type.
    setHidden(getBloodCount() == 0);
}
