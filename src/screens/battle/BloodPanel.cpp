/*
 * Builds a row of potion buttons with two glow views behind them, and passes each tap on to a
 * weakly held delegate as a potion kind. initWidthData stores the slots and the invincibility flag
 * before calling initUI, because initUI reads both to create and place the items. checkPlayAnimal,
 * playLightImageAnimal and doViewDisappear act on both glows and on every button that buttons()
 * gathers. Each tap goes through tell, which drops it once the delegate is gone.
 */
#include "screens/battle/BloodPanel.h"

using platform::Rect;

std::shared_ptr<BloodPanel> BloodPanel::initWidthData(Rect frame, std::vector<std::shared_ptr<SlotInfo>> slots, bool showInvincible)
{
    auto panel = std::make_shared<BloodPanel>(frame);
    panel->slotArray = std::move(slots);
    panel->isShowInvincible = showInvincible;
    panel->initUI();
    return panel;
}

void BloodPanel::initUI()
{
    // i shifts every other item right by 55 to make room for the invincibility button at x 7. For
    // example, glow 1 sits at x 55 and glow 2 at 110 when that button is shown, and at 0 and 55
    // when it is not.
    const float i = isShowInvincible ? 55 : 0;
    auto owner = platform::Owner::of(std::static_pointer_cast<BloodPanel>(shared_from_this()));
    // onTap takes owner by reference, which holds only while initUI runs. The handler it registers
    // keeps this panel and the member function to call.
    const auto onTap = [&](platform::Control& button, void (BloodPanel::*handler)()) {
        button.addTarget(platform::ControlEvent::TouchUpInside, [this, handler](platform::Control&) { (this->*handler)(); }, owner);
    };
    if (isShowInvincible) {
        invincibleBloodButton = BloodButtonBase::initWithData<InvincibleBloodButton>(Rect(7, 7, 60, 60), 1);
        onTap(*invincibleBloodButton, &BloodPanel::InvincibleBloodButtonClick);
        addSubview(invincibleBloodButton);
    }
    // Glow 1 watches potion kind 2 and sits behind the group button (x i and i+7). Glow 2 watches
    // kind 1 and sits behind the single button (x i+55 and i+62).
    bloodLightView1 = BloodLightView::initWidthData(Rect(i, 0, 75, 75), slotArray, 2);
    addSubview(bloodLightView1);
    bloodLightView2 = BloodLightView::initWidthData(Rect(i + 55, 0, 75, 75), slotArray, 1);
    addSubview(bloodLightView2);
    groupBloodButton = BloodButtonBase::initWithData<GroupBloodButton>(Rect(i + 7, 7, 60, 60), 1);
    onTap(*groupBloodButton, &BloodPanel::GroupBloodButtonClick);
    addSubview(groupBloodButton);
    bloodButton = BloodButtonBase::initWithData<BloodButton>(Rect(i + 62, 7, 60, 60), 1);
    onTap(*bloodButton, &BloodPanel::BloodButtonClick);
    addSubview(bloodButton);
}

// The single and group buttons are always listed; the invincibility button is listed only when it
// was created.
std::vector<BloodButtonBase*> BloodPanel::buttons() const
{
    std::vector<BloodButtonBase*> all = {bloodButton.get(), groupBloodButton.get()};
    if (invincibleBloodButton)
        all.push_back(invincibleBloodButton.get());
    return all;
}

void BloodPanel::checkPlayAnimal()
{
    bloodLightView1->checkPlayAnimal();
    bloodLightView2->checkPlayAnimal();
    for (auto* button : buttons())
        button->updateBloodText();
}

void BloodPanel::doViewDisappear()
{
    bloodLightView1->removeImageAnimal();
    bloodLightView2->removeImageAnimal();
    // Once hidden, the glows stop and every button is disabled until something enables it again.
    for (auto* button : buttons())
        button->setEnabled(false);
}

void BloodPanel::playLightImageAnimal()
{
    bloodLightView1->playImageAnimal();
    bloodLightView2->playImageAnimal();
}

void BloodPanel::tell(int32_t potionType)
{
    // The delegate is weak, so a tap after it is released does nothing.
    if (auto listener = delegate.lock())
        listener->onBloodClick(potionType);
}

// The kinds 1 single, 2 group and 3 invincibility match the numbers in BloodPanelDelegate.
void BloodPanel::BloodButtonClick() { tell(1); }
void BloodPanel::GroupBloodButtonClick() { tell(2); }
void BloodPanel::InvincibleBloodButtonClick() { tell(3); }
