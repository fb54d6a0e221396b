#include "screens/mall/purchase/FirstPurchasedPopView.h"

#include "BaseFunction/SoundId.h"
#include "screens/mall/EditionFont.h"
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
#include "model/static/GameRune.h"
#include "platform/foundation/RunLoop.h"

POPUP_CLASS_REGISTER(FirstPurchasedPopView);

namespace {
const platform::Color kGlow = platform::Color::rgb(242, 95, 255);

platform::ImagePtr glowing(const platform::ImagePtr& image)
{
    return image ? ImageHelper::createImageWithGlow(image, 5, kGlow, 5, false) : nullptr;
}

std::shared_ptr<platform::ImageView> hiddenImage(const platform::ImagePtr& image, float x, float y)
{
    auto view = imageViewAt(image, x, y);
    view->setAlpha(0);
    return view;
}
}  // namespace

void FirstPurchasedPopView::initParam()
{
    PopViewBase::initParam();
    _isTouchClose = false;
}

void FirstPurchasedPopView::initUI()
{
    PopViewBase::initUI();
    _area = std::make_shared<platform::View>(platform::Rect{0, (bounds().height() - 480) / 2, 320, 480});
    _imageText = hiddenImage(ImageService::load("first_purchase_get"), 0, 20);
    _area->addSubview(_imageText);
    auto monster = glowing(GameMonsterImage::getFullImage(kGiftMonster, 0));
    const float monsterWidth = monster ? monster->size().width : 0;
    _imageMonsterView = hiddenImage(monster, (320 - monsterWidth) / 2 + 6, 102);
    _area->addSubview(_imageMonsterView);
    addRune(kGiftRune1, 23, _imageRuneView1, _lblRune1);
    addRune(kGiftRune2, 235, _imageRuneView2, _lblRune2);

    auto image = ImageService::load("btn_first_pur");
    const auto size = image ? image->size() : platform::Size{};
    std::weak_ptr<FirstPurchasedPopView> weak = std::static_pointer_cast<FirstPurchasedPopView>(shared_from_this());
    _btnClose = CreateButton::popNormalButton({(320 - size.width) / 2, 405, size.width, size.height}, platform::Owner::of(weak),
                                              [weak](platform::Control& sender) {
                                                  if (auto self = weak.lock()) self->btnKnownClick(&sender);
                                              },
                                              "btn_first_pur", "btn_first_pur", "btn_first_pur", "btn_first_pur", {});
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
    image = hiddenImage(glowing(GameMonsterImage::getRuneImage(rune ? rune->runeId : runeId)), x, 185);
    _area->addSubview(image);
    const auto frame = image->frame();
    label = std::make_shared<UIStrokeLabel>(platform::Rect{frame.x() - 15, frame.maxY() - 6, frame.width() + 30, 18});
    label->setTextAlignment(platform::TextAlignment::Center);
    if (auto color = GameMonsterImage::getRarityColor(rune ? rune->rarity : 0)) label->setTextColor(*color);
    label->setFont(editionFont(13, 12));
    // Our face runs wider than the one the names' width was chosen for: a long name shrinks to fit.
    label->setAdjustsFontSizeToFitWidth(true);
    label->setText(rune ? rune->getRuneName() : std::string());
    label->setStrokeColor(platform::Color::white(), 1);
    label->setAlpha(0);
    _area->addSubview(label);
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
    animateView(_imageText);
    loop.after(500, [self] { self->animateView(self->_imageMonsterView); });
    loop.after(1000, [self] {
        self->animateView(self->_imageRuneView1);
        self->animateView(self->_imageRuneView2);
    });
    loop.after(1500, [self] {
        self->flowLabel(self->_lblRune1);
        self->flowLabel(self->_lblRune2);
    });
    platform::AnimationTiming fade;
    fade.duration = 0.5;
    fade.delay = 2.5;
    fade.curve = platform::AnimationCurve::Linear;
    platform::View::animate(fade, [&] { _btnClose->setAlpha(1); });
}

void FirstPurchasedPopView::animateView(const std::shared_ptr<platform::View>& view)
{
    view->setAlpha(0);
    view->setTransform(platform::AffineTransform::scale(0.6f, 0.6f));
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
    platform::View::animate(0.5, [&] {
        view->setAlpha(1);
        view->setTransform(platform::AffineTransform::identity());
    });
}

void FirstPurchasedPopView::btnKnownClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    ViewManager::shareInstance()->showViewWithObject(ViewTypeCall, false, kGiftBox);
    closeWithAnimal();
}
