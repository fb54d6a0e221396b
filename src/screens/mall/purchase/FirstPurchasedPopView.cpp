/*
 * Shows the first-purchase gifts: a heading picture, a glowing monster and two glowing runes, each
 * named on a plate, plus a receipt button. initUI builds everything invisible in a 320 by 480 area
 * centred vertically. showView then pops the pieces in one after another on timers and fades the
 * button in last. Touching outside does not close the popup; the button opens the call screen on
 * the gift box and closes it.
 */
#include "screens/mall/purchase/FirstPurchasedPopView.h"

#include "BaseFunction/SoundId.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "screens/mall/ImageViewAt.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"
#include "platform/foundation/RunLoop.h"

#include <algorithm>
#include <cmath>

POPUP_CLASS_REGISTER(FirstPurchasedPopView);

namespace {
const platform::Color kGlow = platform::Color::rgb(242, 95, 255);

platform::ImagePtr glowing(const platform::ImagePtr& image)
{
    // A null image stays null, so a missing picture gets no glow.
    return image ? ImageHelper::createImageWithGlow(image, 5, kGlow, 5, false) : nullptr;
}

std::shared_ptr<platform::ImageView> hiddenImage(const platform::ImagePtr& image, float x, float y)
{
    auto view = imageViewAt(image, x, y);
    // Starts transparent; animateSence brings it in.
    view->setAlpha(0);
    return view;
}

// A gift's name in its rarity colour. The glow behind it is as bright as the names, so each name
// lies on the dark plate of a card's name banner; a long name takes a second line.
std::shared_ptr<UIStrokeLabel> giftName(platform::Rect frame, const std::string& text, int32_t rarity)
{
    auto label = std::make_shared<UIStrokeLabel>(frame);
    label->setTextAlignment(platform::TextAlignment::Center);
    if (auto color = GameMonsterImage::getRarityColor(rarity)) label->setTextColor(*color);
    label->setFont(UiEdition::font(13));
    label->setNumberOfLines(2);
    label->setLineBreakMode(platform::LineBreakMode::WordWrap);
    label->setStrokeColor(platform::Color::white(), 1);
    label->setText(text);
    // The label grows taller to fit two wrapped lines but never gets shorter than asked: an
    // 18-tall frame whose text needs 33.4 becomes 34.
    const float height = label->sizeThatFits({frame.width(), 1000}).height;
    label->setFrame({frame.x(), frame.y(), frame.width(), std::max(frame.height(), std::ceil(height))});
    label->setAlpha(0);
    return label;
}
}  // namespace

void FirstPurchasedPopView::initParam()
{
    PopViewBase::initParam();
    // Taps outside the popup do not close it; only the button does.
    _isTouchClose = false;
}

void FirstPurchasedPopView::initUI()
{
    PopViewBase::initUI();
    // The area is centred vertically in the popup: a 568-tall popup puts it at y 44.
    _area = std::make_shared<platform::View>(platform::Rect{0, (bounds().height() - 480) / 2, 320, 480});
    _imageText = hiddenImage(ImageService::load("first_purchase_get"), 0, 20);
    _area->addSubview(_imageText);
    auto monster = glowing(GameMonsterImage::getFullImage(kGiftMonster, 0));
    const float monsterWidth = monster ? monster->size().width : 0;
    // Centred in the 320-wide area and nudged 6 to the right; the width is 0 without a picture.
    _imageMonsterView = hiddenImage(monster, (320 - monsterWidth) / 2 + 6, 102);
    _area->addSubview(_imageMonsterView);
    auto gift = GameInfo::shareInstance()->getGameMonster(kGiftMonster);
    const auto monsterFrame = _imageMonsterView->frame();
    // The name is 140 wide, centred under the monster and overlapping its bottom by 6. An unknown
    // monster gives an empty name with rarity 0.
    addName(giftName({monsterFrame.midX() - 70, monsterFrame.maxY() - 6, 140, 18}, gift ? gift->getMonsterName() : std::string(),
                     gift ? gift->rarity : 0),
            _lblMonster);
    // The two runes sit at x 23 and x 235, both at y 185.
    addRune(kGiftRune1, 23, _imageRuneView1, _lblRune1);
    addRune(kGiftRune2, 235, _imageRuneView2, _lblRune2);

    auto image = ImageService::load("btn_first_pur");
    const auto size = image ? image->size() : platform::Size{};
    // The button's action holds the popup weakly, so the button does not keep the popup alive.
    std::weak_ptr<FirstPurchasedPopView> weak = std::static_pointer_cast<FirstPurchasedPopView>(shared_from_this());
    _btnClose = CreateButton::popNormalButton({(320 - size.width) / 2, 405, size.width, size.height}, platform::Owner::of(weak),
                                              [weak](platform::Control& sender) {
                                                  if (auto self = weak.lock()) self->btnKnownClick(&sender);
                                              },
                                              "btn_first_pur", "btn_first_pur", "btn_first_pur", "btn_first_pur", {});
    // The receipt text is laid over the button picture, raised by 2.
    _btnClose->addSubview(CreateLable::CreateStrokeLable({0, -2, size.width, size.height}, platform::Color::white(), 14,
                                                         platform::Color::rgb(241, 84, 0), 1, GameBase::getLocalString("marketViewReceipt"),
                                                         false, platform::TextAlignment::Center));
    _btnClose->setAlpha(0);
    _area->addSubview(_btnClose);
    addSubview(_area);
}

void FirstPurchasedPopView::addRune(int32_t runeId, float x, std::shared_ptr<platform::ImageView>& image,
                                    std::shared_ptr<UIStrokeLabel>& label)
{
    auto rune = GameInfo::shareInstance()->getGameRune(runeId);
    // An unknown rune falls back to the given id for its picture.
    image = hiddenImage(glowing(GameMonsterImage::getRuneImage(rune ? rune->runeId : runeId)), x, 185);
    _area->addSubview(image);
    const auto frame = image->frame();
    // Centred under its rune, the name takes the room up to the nearer side of the area, so that
    // two lines hold the longest rune name.
    const float width = std::max(frame.width() + 30, 2 * std::min(frame.midX(), 320 - frame.midX()) - 10);
    // For a 60-wide rune at x 23, midX is 53 and the width is max(90, 96) = 96, so the label runs
    // from 5 to 101.
    addName(giftName({frame.midX() - width / 2, frame.maxY() - 6, width, 18}, rune ? rune->getRuneName() : std::string(),
                     rune ? rune->rarity : 0),
            label);
}

void FirstPurchasedPopView::addName(std::shared_ptr<UIStrokeLabel> name, std::shared_ptr<UIStrokeLabel>& field)
{
    // The plate is the name's frame grown by 3 on each side and 1 above and below. It is added
    // before the name so it lies underneath.
    auto plate = std::make_shared<platform::ImageView>(name->frame().insetBy(-3, -1));
    plate->setImage(ImageService::loadStretchable("monster_card_item_bg", 8, 8));
    plate->setAlpha(0);
    _area->addSubview(plate);
    _area->addSubview(name);
    _namePlates.push_back(plate);
    // The plates are kept in _namePlates so they can fade in with the names.
    field = std::move(name);
}

void FirstPurchasedPopView::showView()
{
    PopViewBase::showView();
    SoundEngine::shareInstance()->playSound(SoundId::kTaskComplete);
    animateSence();
}

void FirstPurchasedPopView::animateSence()
{
    auto self = std::static_pointer_cast<FirstPurchasedPopView>(shared_from_this());
    auto& loop = platform::RunLoop::main();
    // The heading appears at once, the monster at 0.5 s, the runes at 1 s, the names at 1.5 s and
    // the button at 2.5 s.
    animateView(_imageText);
    // Each timer holds the popup strongly, so it lives until the last timer has run.
    loop.after(500, [self] { self->animateView(self->_imageMonsterView); });
    loop.after(1000, [self] {
        self->animateView(self->_imageRuneView1);
        self->animateView(self->_imageRuneView2);
    });
    loop.after(1500, [self] {
        for (const auto& plate : self->_namePlates)
            self->flowLabel(plate);
        self->flowLabel(self->_lblMonster);
        self->flowLabel(self->_lblRune1);
        self->flowLabel(self->_lblRune2);
    });
    platform::AnimationTiming fade;
    fade.duration = 0.5;
    fade.delay = 2.5;
    fade.curve = platform::AnimationCurve::Linear;
    // Unlike the other pieces, the button fades in through a delayed animation rather than a
    // timer.
    platform::View::animate(fade, [&] { _btnClose->setAlpha(1); });
}

void FirstPurchasedPopView::animateView(const std::shared_ptr<platform::View>& view)
{
    view->setAlpha(0);
    view->setTransform(platform::AffineTransform::scale(0.6f, 0.6f));
    // Grows from 60% to 110% while appearing over 0.2 s, then settles to full size in 0.1 s.
    platform::View::animate(
        0.2,
        [&] {
            view->setAlpha(1);
            view->setTransform(platform::AffineTransform::scale(1.1f, 1.1f));
        },
        [view](bool) { platform::View::animate(0.1, [&] { view->setTransform(platform::AffineTransform::identity()); }); });
}

void FirstPurchasedPopView::flowLabel(const std::shared_ptr<platform::View>& view)
{
    view->setAlpha(0);
    view->setTransform(platform::AffineTransform::translation(0, 10));
    // Rises 10 points into place while fading in.
    platform::View::animate(0.5, [&] {
        view->setAlpha(1);
        view->setTransform(platform::AffineTransform::identity());
    });
}

void FirstPurchasedPopView::btnKnownClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    // Opens the call screen on the gift box before closing, just as AccumulationView's navigate
    // button does.
    ViewManager::shareInstance()->showViewWithObject(ViewTypeCall, false, kGiftBox);
    closeWithAnimal();
}
