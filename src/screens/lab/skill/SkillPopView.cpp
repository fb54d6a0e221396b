/*
 * Turns a monster's skills into ItemInfo entries (icon, id, name and description) for the shared
 * item list popup, skipping null skills. It also supplies the popup's header through
 * initPopTopView: the attack type's icon above its localized description.
 */
#include "screens/lab/skill/SkillPopView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/GameBase.h"
#include "model/skill/SkillBase.h"
#include "platform/foundation/Format.h"
#include "platform/ui/ImageView.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"

// The registry's default instance has no skills and attack type 1.
POPUP_CLASS_REGISTER_WITH(SkillPopView, [] { return SkillPopView::initWithData({}, 1); });

std::shared_ptr<SkillPopView> SkillPopView::initWithData(const SkillArray& skillArray, int attackType)
{
    std::vector<ItemInfo> items;
    for (auto& skill : skillArray)
        if (skill) items.push_back(createItemInfoWithSkill(*skill));
    auto popup = PopViewBase::create<SkillPopView>();
    // Set before setupWithItemInfoArray, so a header built during setup reads the right type.
    popup->_attackType = attackType;
    popup->setupWithItemInfoArray(items);
    return popup;
}

ItemInfo SkillPopView::createItemInfoWithSkill(const GameSkill& skill)
{
    ItemInfo item;
    item.icon = ImageService::load(platform::format("monster_skill_%d", {skill.skillId}));
    item.skillId = skill.skillId;
    item.name = skill.getSkillName();
    item.desc = skill.getSkillDesc();
    return item;
}

std::shared_ptr<platform::View> SkillPopView::initPopTopView(int width)
{
    auto header = platform::View::make();
    auto icon = std::make_shared<platform::ImageView>(GameMonsterImage::getAttackTypeImg(_attackType));
    // The 22-point icon is centred: for a width of 200 it sits at x 89.
    icon->setFrame({float((width - 22) / 2), 0, 22, 22});
    header->addSubview(icon);
    const std::string text = GameBase::getLocalString(platform::format("attack%dDesc", {_attackType}));
    const platform::Font font = UiEdition::font(13);
    // The label sits below the icon at y 30 and is 5 points taller than the measured text, and the
    // header ends 5 points below it, so 32 points of text give a 72-point header.
    const int height = TextMeasure::getTextHeight(text, font, width);
    auto label = std::make_shared<UIStrokeLabel>(platform::Rect{0, 30, float(width), float(height + 5)});
    label->setText(text);
    label->setFont(font);
    label->setTextColor(platform::Color::white());
    label->setNumberOfLines(0);
    label->setStrokeColor(platform::Color::rgb(120, 67, 13), 1.0);
    header->addSubview(label);
    header->setFrame({0, 0, float(width), label->frame().origin.y + label->frame().size.height + 5});
    return header;
}
