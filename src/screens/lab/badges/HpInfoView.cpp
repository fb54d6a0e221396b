/*
 * Builds a small row with an HP icon and its value at the left and an attack icon and value
 * starting at the sip offset. The two numbers can later be rewritten in place.
 */
#include "screens/lab/badges/HpInfoView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "platform/ui/ImageView.h"

#include <string>

std::shared_ptr<HpInfoView> HpInfoView::initWithData(platform::Rect frame, int hp, int attack, int sip, platform::Color textColor)
{
    auto view = std::make_shared<HpInfoView>(frame, hp, attack, sip, textColor);
    // initUI must run after construction because it reads the stored values, offset and colour, so
    // this factory does both in that order.
    view->initUI();
    return view;
}

void HpInfoView::initUI()
{
    setBackgroundColor(platform::Color::clear());
    auto hpIcon = std::make_shared<platform::ImageView>(ImageService::load("lab_icon_hp"));
    hpIcon->setFrame({0, 0, 11, 9});
    addSubview(hpIcon);
    auto attackIcon = std::make_shared<platform::ImageView>(ImageService::load("lab_icon_attack"));
    // The attack group starts _sip points from the left edge, and its value sits 14 points to the
    // right of that; for example, sip 50 puts the attack label at x 64.
    attackIcon->setFrame({float(_sip), 0, 12, 11});
    addSubview(attackIcon);
    labAttack = CreateLable::CreateSimpleLable({float(_sip + 14), 0, 55, 10}, _textColor, 10, std::to_string(_attack), false,
                                               platform::TextAlignment::Left);
    addSubview(labAttack);
    labHp = CreateLable::CreateSimpleLable({12, 0, 55, 10}, _textColor, 10, std::to_string(_hp), false, platform::TextAlignment::Left);
    addSubview(labHp);
}

void HpInfoView::updateHpAndAttack(int hp, int attack)
{
    _hp = hp;
    _attack = attack;
    // Requires initUI to have run first; before that, both label pointers are null.
    labHp->setText(std::to_string(hp));
    labAttack->setText(std::to_string(attack));
}
