#pragma once

#include "platform/foundation/Notification.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <vector>

// A thin strip of owned consumables (potions, soul, endless keys), each its icon with the count
// over it, optionally with an info button. The counts follow the player's data.
class OwnItemControl : public platform::View {
public:
    using platform::View::View;

    // The flags name their place in the set-up: potion2Visible shows "potion2", potion3Visible the
    // rebirth potion ("potion1") and potion4Visible the invincibility potion ("potion3").
    void setup(bool potionVisible, bool potion2Visible, bool potion3Visible, bool potion4Visible, bool soulVisible, bool keyVisible,
               bool infoIconVisible);
    void setup(bool potionVisible, bool potion2Visible, bool potion3Visible, bool potion4Visible, bool soulVisible,
               bool infoIconVisible);
    void setup(bool potionVisible, bool potion2Visible, bool potion3Visible, bool potion4Visible, bool infoIconVisible);
    void setup(bool potionVisible, bool potion2Visible, bool potion3Visible, bool infoIconVisible);

    void buttonInfoClick(platform::View* sender);
    void onUpdateValue(const platform::Notification& notification);
    void removeFromSuperview() override;

    static constexpr int kIconTag = 100;
    static constexpr int kCountTag = 200;
    // The player's counters the strip can show, in tag order.
    static const std::vector<std::string>& tags();

private:
    void buildView(bool potionVisible, bool potion2Visible, bool potion3Visible, bool potion4Visible, bool soulVisible, bool keyVisible,
                   bool infoIconVisible);
    void buildView_iPad(bool potionVisible, bool potion2Visible, bool potion3Visible, bool infoIconVisible);
    std::shared_ptr<platform::View> createIconView(float x, const std::string& imageKey, const std::string& propertyName);
    std::shared_ptr<platform::View> infoButton(platform::Point point);

    std::vector<std::string> _tags;
    float _baseLeft = 0;
};
