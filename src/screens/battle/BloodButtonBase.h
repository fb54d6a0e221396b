#pragma once

#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"

#include <cstdint>
#include <memory>
#include <string>

// A potion button with the count of its kind: on the potion panel (type 1) it shows the count and
// is disabled at 0; over a card (type 2) the count is hidden and the button hides itself at 0.
class BloodButtonBase : public PopButton {
public:
    template <class T> static std::shared_ptr<T> initWithData(platform::Rect frame, int32_t buttonType)
    {
        auto button = std::make_shared<T>(frame);
        button->buttonType = buttonType;
        button->initUI();
        return button;
    }
    using PopButton::PopButton;

    virtual void initUI();
    virtual int32_t getBloodCount() const { return 0; }
    void updateBloodText();
    // On the panel a button takes a tap only on its potion: the panel's buttons stand closer than
    // they are wide and reach over the top of the timing bar, and a tap there is meant for the bar.
    bool pointInside(platform::Point point) const override;

    std::shared_ptr<UIStrokeLabel> labCount;
    int32_t buttonType = 1;

protected:
    // Sets the picture and refreshes the count whenever the player's property of that name changes.
    void observePotion(const std::string& imageName, const std::string& propertyName);
    virtual void onCountChanged() { updateBloodText(); }
};

class BloodButton : public BloodButtonBase {
public:
    using BloodButtonBase::BloodButtonBase;
    void initUI() override;
    int32_t getBloodCount() const override;
};

class GroupBloodButton : public BloodButtonBase {
public:
    using BloodButtonBase::BloodButtonBase;
    void initUI() override;
    int32_t getBloodCount() const override;
};

// Hidden while the player holds none.
class InvincibleBloodButton : public BloodButtonBase {
public:
    using BloodButtonBase::BloodButtonBase;
    void initUI() override;
    int32_t getBloodCount() const override;

protected:
    void onCountChanged() override;
};
