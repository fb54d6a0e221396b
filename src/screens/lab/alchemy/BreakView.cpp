/*
 * Builds and runs the break popup. A setup call records whether runes or a monster card are
 * broken, the reference id and the upper count, then lays out the icon, a count row with minus and
 * plus, a row with the dust gained, and a break button whose face shows the price. Every count
 * change goes through updateCost, which rewrites the labels and re-centres the price inside the
 * button. Holding minus or plus drives a repeat timer found by one key, which touch release and
 * removeFromSuperview both remove. Breaking is left to BHAlchemist; when it refuses, a message can
 * hand the player to the delegate's mall.
 */
#include "screens/lab/alchemy/BreakView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/GameTimer.h"
#include "model/alchemy/BHAlchemist.h"
#include "model/player/GameData.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"
#include "platform/ui/Screen.h"
#include "screens/lab/monster/RecipeIconView.h"
#include "screens/lab/strips/TopMaterialControl.h"

// The registry's builder sets up rune 1 with a maximum of 1, so neither plus nor minus can move
// the count off 1.
POPUP_CLASS_REGISTER_WITH(BreakView, [] {
    auto popup = PopViewBase::create<BreakView>();
    popup->setupWithRune(1, 1);
    return popup;
});

namespace {
// Name of the one repeat timer: minus, plus, release and removeFromSuperview all address it by
// this key.
const char* kRepeatKey = "BreakRepeat";
// Height of the break button; the price figures and their icons are centred vertically within it.
constexpr float kButtonHeight = 35;
}  // namespace

void BreakView::initParam()
{
    PopViewBase::initParam();
    // Turned off in the base; touchesEnded below closes the popup itself when a touch ends outside
    // _root.
    _isTouchClose = false;
}

// Both setup entries store the kind, id and limit before setupInner, which reads them to pick the
// icon; getGotDust and btnBreakClick read them later.
void BreakView::setupWithRune(int runeId, int maxCount)
{
    _breakType = kBreakRune;
    _referenceId = runeId;
    _maxCount = maxCount;
    setupInner();
}

void BreakView::setupWithCard(int monsterId, int maxCount)
{
    _breakType = kBreakCard;
    _referenceId = monsterId;
    _maxCount = maxCount;
    setupInner();
}

// Shared style of the row captions and values: 15-point font, brown text, centred vertically in
// the row.
std::shared_ptr<UIVAlignmentLabel> BreakView::rowLabel(platform::Rect frame, const std::string& text, platform::TextAlignment alignment) const
{
    auto label = std::make_shared<UIVAlignmentLabel>(frame);
    label->setBackgroundColor(platform::Color::clear());
    label->setFont(UiEdition::font(15));
    label->setVerticalAlignment(1);
    label->setTextColor(platform::Color::rgb(115, 57, 23));
    label->setTextAlignment(alignment);
    label->setText(text);
    return label;
}

// Needs the type, id and limit already set; a second call would add a second material strip and
// panel. The panel takes the size of its background picture, centred in the popup, and is
// zero-sized if the picture fails to load.
void BreakView::setupInner()
{
    const platform::Size size = bounds().size;
    _materialControl = TopMaterialControl::initWithFrame({0, 0, size.width, 48});
    addSubview(_materialControl);
    auto body = ImageService::load("alchemist_mix_bg");
    const platform::Size bodySize = body ? body->size() : platform::Size{};
    _root = platform::View::make(platform::Rect{(size.width - bodySize.width) / 2, (size.height - bodySize.height) / 2, bodySize.width, bodySize.height});
    _root->addSubview(std::make_shared<platform::ImageView>(body));

    // Icon side is 174 on a tablet and 96 otherwise, centred across the panel at y 50.
    const float side = platform::Device::current().isTablet() ? 174 : 96;
    auto icon = RecipeIconView::recipeIconView();
    icon->setShowName(true);
    icon->setFrame({(bodySize.width - side) / 2, 50, side, side});
    if (_breakType == kBreakCard)
        icon->setupWithMonsterCard(_referenceId);
    else
        icon->setupWithRune(_referenceId);
    _root->addSubview(icon);

    // shared_from_this needs the popup already held by a shared_ptr, as the result of
    // PopViewBase::create in the registered builder is.
    std::weak_ptr<BreakView> weakSelf = std::static_pointer_cast<BreakView>(shared_from_this());
    auto owner = platform::Owner::of(weakSelf);
    auto countRow = platform::View::make(platform::Rect{0, 163, bodySize.width, 26});
    countRow->addSubview(rowLabel({0, 0, 103, 26}, GameBase::getLocalString("numberInfo"), platform::TextAlignment::Right));
    // Minus and plus carry their direction in the tag, -1 and 1. Touch down steps once and starts
    // the repeat; lifting inside or outside the button stops it.
    auto makeStepButton = [&](float x, const char* image, int tag) {
        auto button = CreateButton::popNormalButton({x, 0, 26, 26}, {}, {}, "", "", image, image, "");
        button->setTag(tag);
        button->addTarget(platform::ControlEvent::TouchDown, [this](platform::Control& sender) { startButtonTouch(sender); }, owner);
        button->addTarget(platform::ControlEvent::TouchUpInside | platform::ControlEvent::TouchUpOutside, [this](platform::Control&) { endButtonTouch(); },
                          owner);
        countRow->addSubview(button);
        return button;
    };
    _btnLess = makeStepButton(113, "break_less", -1);
    _lblCount = rowLabel({139, 0, 45, 26}, "", platform::TextAlignment::Center);
    countRow->addSubview(_lblCount);
    _btnMore = makeStepButton(184, "break_more", 1);
    _root->addSubview(countRow);

    auto gotRow = platform::View::make(platform::Rect{0, 198, bodySize.width, 26});
    gotRow->addSubview(rowLabel({0, 0, 103, 26}, GameBase::getLocalString("gotInfo"), platform::TextAlignment::Right));
    auto dust = std::make_shared<platform::ImageView>(ImageService::load("top_energy_8"));
    const platform::Size dustSize = dust->bounds().size;
    dust->setFrame({113, (26 - dustSize.height) / 2, dustSize.width, dustSize.height});
    gotRow->addSubview(dust);
    // The amount label starts 5 points to the right of the dust picture, whatever the picture's
    // width.
    _lblGot = rowLabel({113 + dustSize.width + 5, 0, 100, 26}, "", platform::TextAlignment::Left);
    gotRow->addSubview(_lblGot);
    _root->addSubview(gotRow);

    // The title is empty; updateCost lays the price over the button's face.
    _btnBreak = CreateButton::popButtonWithFrame({39, 230, platform::Screen::bounds().size.width - 78, kButtonHeight}, owner,
                                                 [this](platform::Control&) { btnBreakClick(); }, "");
    _root->addSubview(_btnBreak);
    // The count starts at the limit, not at 1. This call needs _lblCount, _lblGot and _btnBreak
    // already built.
    updateCost(_maxCount);
    _root->addSubview(CreateButton::bgButton({bodySize.width - 35, 3, 26, 27}, owner, [this](platform::Control&) { btnCloseClick(); },
                                             "pop_btn_close", "", ""));
    addSubview(_root);
}

// Dust for the given count comes from BHAlchemist, using the card or rune formula chosen at setup.
int BreakView::getGotDust(int count) const
{
    auto alchemist = BHAlchemist::shareInstance();
    return _breakType == kBreakCard ? alchemist->getCardBreakDust(_referenceId, count) : alchemist->getRuneBreakDust(_referenceId, count);
}

// Label and icon are created on the first call and kept through the references, so later calls
// only refill and move them. Example: value 2 at x 0 with text 10 wide puts the icon at x 12 and
// returns 12 plus the icon width.
float BreakView::placePrice(std::shared_ptr<UIStrokeLabel>& label, std::shared_ptr<platform::ImageView>& icon, const char* iconName, int value,
                            float x, float iconLift, bool isShort)
{
    const std::string text = std::to_string(value);
    const platform::Font font = UiEdition::font(14, 14, UiEdition::kTrebuchet);
    const platform::Size size = TextMeasure::getTextSizeWithStroke(text, font);
    if (!label) {
        label = CreateLable::CreateStrokeLable({}, platform::Color::white(), 14, platform::Color::rgb(157, 56, 0), 2, "", false,
                                               platform::TextAlignment::Right);
        _costContainer->addSubview(label);
    }
    label->setText(text);
    // Centred vertically in the button, then raised 2 points; the icon is raised by iconLift
    // instead.
    label->setFrame({x, (kButtonHeight - size.height) / 2 - 2, size.width, size.height});
    label->setTextColor(isShort ? platform::Color::rgb(255, 0, 0) : platform::Color::white());
    label->setHidden(false);
    if (!icon) {
        icon = std::make_shared<platform::ImageView>(ImageService::load(iconName));
        _costContainer->addSubview(icon);
    }
    const platform::Size iconSize = icon->image() ? icon->image()->size() : platform::Size{};
    const float iconX = float(int(x + size.width + 2));
    icon->setFrame({iconX, (kButtonHeight - iconSize.height) / 2 - iconLift, iconSize.width, iconSize.height});
    icon->setHidden(false);
    return iconX + iconSize.width;
}

// The price is 10 chips per item, set against what the player holds counted in chips, 100 per
// token. Whole hundreds show as crystals (count / 10) and the rest as chips; a part that comes to
// zero hides its label and icon. Example: count 23 gives price 230, shown as 2 crystals then 30
// chips; count 10 gives 1 crystal and no chips; count 5 gives only 50 chips.
void BreakView::updateCost(int count)
{
    _count = count;
    _lblCount->setText(std::to_string(count));
    _lblGot->setText(platform::format("x %d", {getGotDust(count)}));
    // The container is made on the first call and ignores touches, so taps on the price still
    // reach the button.
    if (!_costContainer) {
        _costContainer = platform::View::make();
        _costContainer->setUserInteractionEnabled(false);
        _btnBreak->addSubview(_costContainer);
    }
    auto gameData = GameData::shareInstance();
    const int64_t price = 10 * int64_t(count);
    const int64_t have = int64_t(gameData->getToken()) * 100 + gameData->getChip();
    const bool isShort = price > have;
    float width = 0;
    if (count >= 10) {
        // 5 points of space follow the crystal icon before the chip figure begins.
        width = float(int(placePrice(_lblCrystal, _iconCrystal, "top_energy_6", count / 10, 0, 3, isShort) + 5));
    } else {
        if (_lblCrystal) _lblCrystal->setHidden(true);
        if (_iconCrystal) _iconCrystal->setHidden(true);
    }
    if (price % 100 >= 1) {
        width = float(int(placePrice(_lblChip, _iconChip, "top_energy_7", int(price % 100), width, 4, isShort)));
    } else {
        if (_lblChip) _lblChip->setHidden(true);
        if (_iconChip) _iconChip->setHidden(true);
    }
    // Centred in the button; width stays 0 when neither part shows.
    _costContainer->setFrame({(_btnBreak->bounds().size.width - width) / 2, 0, width, kButtonHeight});
}

void BreakView::btnMoreClick()
{
    SoundEngine::shareInstance()->playSound(4);
    // The count never rises above _maxCount.
    if (_count < _maxCount) updateCost(_count + 1);
}

void BreakView::btnLessClick()
{
    SoundEngine::shareInstance()->playSound(4);
    // Minus stops at 1.
    if (_count >= 2) updateCost(_count - 1);
}

void BreakView::step(int direction)
{
    // Tags below 1 mean minus; plus carries 1.
    if (direction < 1)
        btnLessClick();
    else
        btnMoreClick();
}

void BreakView::startButtonTouch(platform::Control& button)
{
    const int direction = button.tag();
    step(direction);
    // The first step has already happened. The timer then counts _repeatCount down on its first
    // three ticks and steps on every tick from the fourth on, so a short press moves the count by
    // exactly one.
    _repeatCount = 3;
    std::weak_ptr<BreakView> weakSelf = std::static_pointer_cast<BreakView>(shared_from_this());
    // The timer holds the popup weakly, so once the popup is freed its ticks do nothing.
    GameTimer::shareInstance()->registerRepeatTimer(kRepeatKey, 80, [weakSelf, direction](const std::shared_ptr<TimerData>&, int64_t, bool) {
        auto self = weakSelf.lock();
        if (!self) return;
        --self->_repeatCount;
        if (self->_repeatCount < 0) self->step(direction);
    });
}

void BreakView::endButtonTouch()
{
    GameTimer::shareInstance()->removeTimer(kRepeatKey);
}

void BreakView::btnBreakClick()
{
    SoundEngine::shareInstance()->playSound(4);
    auto alchemist = BHAlchemist::shareInstance();
    // Breaks the count currently shown. On success the popup closes; otherwise a prompt offers the
    // market.
    const bool broken = _breakType == kBreakRune ? alchemist->breakRune(_referenceId, _count) : alchemist->breakCard(_referenceId, _count);
    if (broken) {
        closeWithAnimal();
        return;
    }
    std::weak_ptr<BreakView> weakSelf = std::static_pointer_cast<BreakView>(shared_from_this());
    auto message = PopMsgView::initPopWithData(GameBase::getLocalString("navigateMarket"));
    message->showView([weakSelf](int answer) {
        auto self = weakSelf.lock();
        // Only answer 1 leads on. With no delegate set the popup stays open; otherwise it closes
        // without animation before the delegate navigates.
        if (answer != 1 || !self) return;
        auto delegate = self->breakDelegate();
        if (!delegate) return;
        self->closeWithoutAnimal();
        delegate->navigateMall();
    });
}

void BreakView::btnCloseClick()
{
    SoundEngine::shareInstance()->playSound(4);
    closeWithAnimal();
}



void BreakView::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    PopViewBase::touchesEnded(touches, event);
    // The touch point is taken in this view's space, the space of _root's frame, so a release
    // outside the panel closes the popup.
    if (touches.empty() || !_root) return;
    const platform::Point point = touches.front()->locationInView(this);
    if (!_root->frame().contains(point)) closeWithAnimal();
}

void BreakView::removeFromSuperview()
{
    // The auto-repeat must not outlive the popup.
    GameTimer::shareInstance()->removeTimer(kRepeatKey);
    PopViewBase::removeFromSuperview();
}
