/*
 * Draws a monster's skills as a row of 22-point icons on a 26-point pitch inside one transparent
 * button. A touch down opens a SkillPopView listing the skills, and the next one closes it. The
 * popup reports its own closing through onInfoViewClosed, which drops the reference, and the
 * destructor closes any popup still shown.
 */
#include "screens/lab/skill/SkillHView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "model/GameBase.h"
#include "BaseFunction/SoundEngine.h"
#include "model/skill/SkillBase.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "platform/ui/ImageView.h"
#include "screens/lab/skill/SkillPopView.h"
#include "platform/foundation/Format.h"

SkillHView::SkillHView(platform::Rect frame, SkillArray skillArray, int monsterId, int monsterLevel)
    : BaseView(frame), _skillArray(std::move(skillArray))
{
    // If the monster is not found, the popup falls back to attack type 0.
    _monster = GameInfo::shareInstance()->getGameMonster(monsterId);
}

SkillHView::~SkillHView()
{
    if (_skillPopView) _skillPopView->closeWithAnimal();
}

// initUI runs only after make_shared, because it takes shared_from_this.
std::shared_ptr<SkillHView> SkillHView::initWithData(platform::Rect frame, const SkillArray& skillArray, int monsterId, int monsterLevel)
{
    auto strip = std::make_shared<SkillHView>(frame, skillArray, monsterId, monsterLevel);
    strip->initUI();
    return strip;
}

std::shared_ptr<platform::Label> SkillHView::caption(platform::Point origin, float rowX, platform::Color color)
{
    constexpr float kGapBeforeRow = 2;
    // The caption's width ends 2 points before the row: origin x 10 with row x 65 gives 53 points.
    auto label = CreateLable::CreateSimpleLable({origin.x, origin.y, rowX - origin.x - kGapBeforeRow, 15}, color, 14,
                                                GameBase::getLocalString("skillText"), false, platform::TextAlignment::Left);
    label->setAdjustsFontSizeToFitWidth(true);
    return label;
}

void SkillHView::initUI()
{
    const int count = int(_skillArray.size());
    // Three skills give 26*3-5 = 73 points of icons and a 103-point button; with no skills the
    // button width falls back to 120+30.
    int width = 26 * count - 5;
    if (width < 1) width = 120;
    _button = std::make_shared<platform::Button>(platform::Rect{0, 0, float(width + 30), bounds().size.height});
    _button->setBackgroundColor(platform::Color::clear());
    std::weak_ptr<SkillHView> weakSelf = std::static_pointer_cast<SkillHView>(shared_from_this());
    auto owner = platform::Owner::of(weakSelf);
    _button->addTarget(platform::ControlEvent::TouchDown, [this](platform::Control&) { buttonDown(); }, owner);
    _button->addTarget(platform::ControlEvent::TouchUpInside | platform::ControlEvent::TouchUpOutside, [this](platform::Control&) { buttonUp(); },
                       owner);
    addSubview(_button);
    for (int i = 0; i < count; ++i) {
        auto icon = std::make_shared<platform::ImageView>(ImageService::load(platform::format("monster_skill_%d", {_skillArray[size_t(i)]->skillId})));
        icon->setFrame({float(26 * i), 0, 22, 22});
        icon->setUserInteractionEnabled(false);
        _button->addSubview(icon);
    }
    _width = 26 * count - 5;
}

void SkillHView::buttonDown()
{
    SoundEngine::shareInstance()->playSound(4);
    // Opens a popup when none exists and closes the one that does.
    doShowAnimal(!_skillPopView);
}

void SkillHView::doShowAnimal(bool show)
{
    if (show) {
        if (_skillPopView) return;
        _skillPopView = SkillPopView::initWithData(_skillArray, _monster ? _monster->attackType : 0);
        _skillPopView->setDelegate(std::static_pointer_cast<InfoViewDelegate>(std::static_pointer_cast<SkillHView>(shared_from_this())));
        _skillPopView->showView();
        return;
    }
    if (!_skillPopView) return;
    // The member is cleared before closing, so anything the close triggers sees no popup open.
    auto popup = _skillPopView;
    _skillPopView.reset();
    popup->closeWithAnimal();
}
