/*
 * Declares the HP-and-attack row. The constructor only stores values; initUI, called by
 * initWithData, creates the icons and the two labels that updateHpAndAttack later rewrites.
 */
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <memory>

// A monster's HP and attack side by side, each with its icon.
class HpInfoView : public platform::View {
public:
    HpInfoView(platform::Rect frame, int hp, int attack, int sip, platform::Color textColor)
        : platform::View(frame), _hp(hp), _attack(attack), _sip(sip), _textColor(textColor)
    {
    }
    static std::shared_ptr<HpInfoView> initWithData(platform::Rect frame, int hp, int attack, int sip, platform::Color textColor);

    void initUI();
    void updateHpAndAttack(int hp, int attack);

    std::shared_ptr<platform::Label> labHp;
    std::shared_ptr<platform::Label> labAttack;

private:
    int _hp = 0;
    int _attack = 0;
    // Horizontal offset of the attack icon from the left edge.
    int _sip = 0;
    platform::Color _textColor;
};
