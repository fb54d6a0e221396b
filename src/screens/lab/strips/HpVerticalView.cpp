/*
 * Builds a column of three icon-and-figure rows spaced _sip apart: attack at the top, hp next and
 * a time string last. The time row is hidden when its string is empty. The shorter initWithData
 * passes 0 for both rates.
 */
#include "screens/lab/strips/HpVerticalView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "platform/ui/ImageView.h"

HpVerticalView::HpVerticalView(platform::Rect frame, int hp, int attack, int sip, float hpRate, float attackRate, std::string timeStr,
                               platform::Color textColor, std::optional<platform::Color> blodColor)
    : BaseView(frame), _hp(hp), _attack(attack), _sip(sip), _timeStr(std::move(timeStr)), _textColor(textColor), _blodColor(blodColor),
      _hpRate(hpRate), _attackRate(attackRate)
{
}

std::shared_ptr<HpVerticalView> HpVerticalView::initWithData(platform::Rect frame, int hp, int attack, int sip, float hpRate, float attackRate,
                                                             const std::string& timeStr, platform::Color textColor,
                                                             std::optional<platform::Color> blodColor)
{
    auto view = std::make_shared<HpVerticalView>(frame, hp, attack, sip, hpRate, attackRate, timeStr, textColor, blodColor);
    view->initUI();
    return view;
}

std::shared_ptr<HpVerticalView> HpVerticalView::initWithData(platform::Rect frame, int hp, int attack, int sip, const std::string& timeStr,
                                                             platform::Color textColor, std::optional<platform::Color> blodColor)
{
    return initWithData(frame, hp, attack, sip, 0, 0, timeStr, textColor, blodColor);
}

// With a stroke colour the label is 3 points taller and starts 2 points higher, so stroked and
// plain figures sit on the same row; x 21 keeps the text clear of the icons, the widest of which
// is 12.
std::shared_ptr<platform::Label> HpVerticalView::figure(float rowY, const std::string& text) const
{
    if (_blodColor)
        return CreateLable::CreateStrokeLable({21, rowY - 2, 55, 13}, _textColor, 11, *_blodColor, 1.0, text, false, platform::TextAlignment::Left);
    return CreateLable::CreateSimpleLable({21, rowY, 55, 10}, _textColor, 11, text, false, platform::TextAlignment::Left);
}

void HpVerticalView::initUI()
{
    setBackgroundColor(platform::Color::clear());
    // For _sip 14 the rows sit at y 0, 14 and 28.
    const float sip = float(_sip);
    auto icon = [this](const char* name, platform::Rect frame) {
        auto view = std::make_shared<platform::ImageView>(ImageService::load(name));
        view->setFrame(frame);
        addSubview(view);
        return view;
    };
    icon("lab_icon_attack", {0, 0, 12, 11});
    icon("lab_icon_hp", {0, sip, 11, 9});
    auto timeIcon = icon("enery_charge_icon", {0, 2 * sip, 11, 11});
    _labAttack = figure(0, std::to_string(_attack));
    addSubview(_labAttack);
    _labHp = figure(sip, std::to_string(_hp));
    addSubview(_labHp);
    _labTime = figure(2 * sip, _timeStr);
    addSubview(_labTime);
    // The time icon and its label hide together, so an empty string leaves only two rows visible.
    const bool noTime = _timeStr.empty();
    timeIcon->setHidden(noTime);
    _labTime->setHidden(noTime);
}
