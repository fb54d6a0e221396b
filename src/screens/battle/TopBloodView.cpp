/*
 * Draws the top bar of a battle: the floor number, the floor monster's attack type, name and
 * level, an HP bar with an animated number, and a skill strip hidden under a clip. initWithData
 * looks up the monster before initUI. A notification about the floor's current HP drives
 * updateHpText, which resizes the fill and adds the change to the number. startAnimal refills the
 * bar from 1 point, and 500 ms later showInfoAnimal slides the strip into view. A full-size
 * transparent button forwards taps to the strip.
 */
#include "screens/battle/TopBloodView.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/GameBase.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Screen.h"
#include "screens/lab/skill/SkillHView.h"

#include <algorithm>
#include <cmath>

using platform::Color;
using platform::Rect;
using platform::TextAlignment;

std::shared_ptr<TopBloodView> TopBloodView::initWithData(Rect frame, const std::shared_ptr<GameFloor>& floor)
{
    auto view = std::make_shared<TopBloodView>(frame);
    view->floor = floor;
    view->monster = floor ? GameInfo::shareInstance()->getGameMonster(floor->monsterId) : nullptr;
    view->initUI();
    return view;
}

void TopBloodView::initUI()
{
    BaseView::initUI();
    const float width = bounds().width(), height = bounds().height();
    const auto backImage = ImageService::load("battle_top_blood_bg");
    const auto back = backImage ? backImage->size() : platform::Size{};
    // The bars are centered on the screen width, not this view's, using the background image's
    // size; with no image that size is zero.
    const float x0 = std::trunc((platform::Screen::size().width - back.width) / 2);
    const bool english = UiEdition::isEnVersion();

    _topInfoView = std::make_shared<platform::View>(Rect(x0, 12, back.width, back.height));
    addSubview(_topInfoView);
    const std::string floorText =
        platform::format(GameBase::getLocalString("floorLabFormat"), {floor ? floor->floorIndex : 0});
    // The English layout moves the floor label down 2 points and uses a 13-point font.
    auto floorLabel = CreateLable::CreateStrokeLable(Rect(0, english ? 2.f : 0.f, 55, 16), Color::white(), 14, Color::black(), 2,
                                                     floorText, false, TextAlignment::Left);
    if (english)
        floorLabel->setFont(platform::Font(UiEdition::kEnglishFont, 13));
    _topInfoView->addSubview(floorLabel);
    auto typeIcon = std::make_shared<platform::ImageView>(Rect(58, 1, 14, 14));
    typeIcon->setImage(GameMonsterImage::getAttackTypeImg(monster ? monster->attackType : 0));
    _topInfoView->addSubview(typeIcon);
    const std::string name = monster ? monster->getMonsterName() : std::string();
    auto nameLabel = CreateLable::CreateStrokeLable(Rect(76, 0, 10, 16),
                                                    GameMonsterImage::getRarityColor(monster ? monster->rarity : 0).value_or(Color::white()),
                                                    14, Color::black(), 2, name, false, TextAlignment::Left);
    // The name label takes the measured text width plus 2, capped at 127, and the level label
    // follows 3 points after it. For example, a text 60.4 wide gives 62, so the level starts at x
    // 141.
    const float nameWidth = std::min(127.f, std::trunc(TextMeasure::getTextSize(name, nameLabel->font()).width) + 2);
    nameLabel->setFrame(Rect(76, 0, nameWidth, 16));
    _topInfoView->addSubview(nameLabel);
    auto levelLabel = CreateLable::CreateStrokeLable(Rect(76 + nameWidth + 3, 0, 70, 16), Color::white(), 13, Color::black(), 1,
                                                     "(" + GameMonster::getLevelName(floor ? floor->monsterLevel : 0) + ")", false,
                                                     TextAlignment::Left);
    _topInfoView->addSubview(levelLabel);

    _processBgView = std::make_shared<platform::ImageView>(Rect(x0, 32, back.width, back.height));
    _processBgView->setImage(backImage);
    addSubview(_processBgView);
    auto fill = ImageService::load("battle_top_blood");
    const float fillHeight = fill ? fill->size().height : 0;
    // The fill starts 1 point wide, 2 points inside the background. Its radius is half its height
    // and it is clipped, so it stays a rounded bar at any width.
    _processView = std::make_shared<platform::ImageView>(Rect(x0 + 2, 34, 1, fillHeight));
    if (fill)
        _processView->setImage(fill->stretchable(15, 0));
    _processView->setCornerRadius(fillHeight / 2);
    _processView->setClipsToBounds(true);
    addSubview(_processView);
    // The number is built from the floor's current and full battle HP; _tmpHp keeps the shown
    // value so later changes are added as differences.
    _labBlood = NumberAnimalLabel::initWithData(_processBgView->frame(), floor ? floor->getBattleCurrentHp() : 0,
                                                floor ? floor->getBattleHp() : 0);
    _labBlood->setTextColor(Color::white());
    _labBlood->setTextAlignment(TextAlignment::Center);
    _labBlood->setStrokeColor(Color::black(), 2);
    _labBlood->setFont(platform::Font(english ? UiEdition::kEnglishFont : UiEdition::kTrebuchet, 12));
    addSubview(_labBlood);
    _tmpHp = floor ? floor->getBattleCurrentHp() : 0;
    // _baseInfoView starts under the bar and clips. _infoView inside it is shifted up by b, which
    // hides the skill strip above the clip until showInfoAnimal moves it to y 8.
    const float b = std::trunc(32 + back.height);
    _baseInfoView = std::make_shared<platform::View>(Rect(x0, b, width, height - b));
    _baseInfoView->setClipsToBounds(true);
    addSubview(_baseInfoView);
    _infoView = std::make_shared<platform::View>(Rect(0, -b, width, height));
    _baseInfoView->addSubview(_infoView);
    _skillView = SkillHView::initWithData(Rect(0, -3, 160, 35), floor ? floor->getMonsterSkills() : SkillArray{},
                                          floor ? floor->monsterId : 0, floor ? floor->monsterLevel : 0);
    _skillView->setFrame(Rect(0, -3, static_cast<float>(_skillView->getWidth() + 30), 35));
    _infoView->addSubview(_skillView);

    auto owner = platform::Owner::of(std::static_pointer_cast<TopBloodView>(shared_from_this()));
    // The transparent button is added last, so it lies above everything and catches every tap on
    // the view.
    addSubview(CreateButton::bgButton(Rect(0, 0, width, height), owner, [this](platform::Control&) { buttonClick(); }, "", "", ""));
    // The observer acts only when the notification's object is this floor and the property is
    // floorCurrentHp; any other change is ignored.
    platform::NotificationCenter::defaultCenter().addObserver(owner, "NotifyFloorStateChanaged", [this](const platform::Notification& note) {
        if (floor && note.object.get() == floor.get() && note.userInfo.value("propertyName", std::string()) == "floorCurrentHp")
            updateHpText();
    });
}

void TopBloodView::updateHpText()
{
    if (!floor)
        return;
    const int32_t full = floor->getBattleHp();
    const int32_t current = floor->getBattleCurrentHp();
    // The fill width is the background width times current over full, truncated, or 0 when full is
    // not positive. For example, 200 × 750 / 1000 gives 150.
    const float width = full > 0 ? std::trunc(_processBgView->frame().width() * static_cast<float>(current) / static_cast<float>(full)) : 0;
    auto fill = _processView;
    const auto frame = fill->frame();
    platform::View::animate(0.6, [&] { fill->setFrame(Rect(frame.x(), frame.y(), width, frame.height())); });
    // The number is updated only when HP really changed, by the difference from the last shown
    // value.
    if (current != _tmpHp) {
        _labBlood->addNumber(current - _tmpHp);
        _tmpHp = current;
    }
}

void TopBloodView::startAnimal()
{
    if (!floor)
        return;
    // A current HP of 0 counts as full. The floor is set to 0 and the fill to 1 point, then addHp
    // restores hp so the bar can grow from empty.
    const int32_t hp = floor->getBattleCurrentHp() == 0 ? floor->getBattleHp() : floor->getBattleCurrentHp();
    floor->setCurrentHp(0);
    // At full HP, the number restarts at 0 and _tmpHp is 0, so the next update counts up the whole
    // amount. For example, full 1000 with current 0 adds 1000. At partial HP, _tmpHp already
    // equals hp, so only the bar moves.
    if (hp == floor->getBattleHp()) {
        _labBlood->updateNumber(0, floor->getBattleHp());
        _tmpHp = 0;
    } else {
        _tmpHp = hp;
    }
    const auto frame = _processView->frame();
    _processView->setFrame(Rect(frame.x(), frame.y(), 1, frame.height()));
    floor->addHp(hp);
    auto self = std::static_pointer_cast<TopBloodView>(shared_from_this());
    platform::RunLoop::main().after(500, [self] { self->showInfoAnimal(); }, platform::Owner::of(self));
}

// Eases the info view to y 8 over half a second, which brings the skill strip out of its clip.
void TopBloodView::showInfoAnimal()
{
    platform::AnimationTiming timing;
    timing.duration = 0.5;
    timing.curve = platform::AnimationCurve::EaseOut;
    auto info = _infoView;
    const auto size = bounds().size;
    platform::View::animate(timing, [&] { info->setFrame(Rect(0, 8, size.width, size.height)); });
}

void TopBloodView::buttonClick()
{
    _skillView->buttonDown();
}

void TopBloodView::clearViewBeforeEnd()
{
    _skillView->closePopView();
}

void TopBloodView::doViewDisappear()
{
    BaseView::doViewDisappear();
    _labBlood->resetNumber();
}
