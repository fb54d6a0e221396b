/*
 * Builds one selectable pick card from a SlotInfo or from a bare monster id and level. Both
 * factories fill the public fields before initUI, which reads them to build the view. A card with
 * a negative monster id gets only its background; otherwise it stacks the monster image, a dark
 * strip, HP and attack numbers, a frame, a ready mark, a type icon and an HP overlay inside the
 * image that grows with lost HP. Notification observers keep the overlay and numbers current, and
 * a touch ending on the card calls the doShowAnimal hook and then reports to the weak delegate.
 */
#include "screens/battle/VsCardView.h"

#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/monster/SlotInfo.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>
#include <cmath>

using platform::Rect;

std::shared_ptr<VsCardView> VsCardView::initWithData(Rect frame, const std::shared_ptr<SlotInfo>& slot)
{
    auto card = std::make_shared<VsCardView>(frame);
    card->slotInfo = slot;
    // A null slot gives monsterId -1, so initUI builds only the background.
    card->monsterId = slot ? slot->monsterId : -1;
    card->monsterLevel = slot ? slot->monsterLevel : 0;
    card->_isSelected = slot && slot->isSelected;
    card->initUI();
    return card;
}

std::shared_ptr<VsCardView> VsCardView::initWithData(Rect frame, int32_t monsterId, int32_t monsterLevel, bool isSel)
{
    auto card = std::make_shared<VsCardView>(frame);
    // Without a slot, HP and attack show 0 until updateHpAndAttack is called, and the overlay
    // stays at height 0.
    card->monsterId = monsterId;
    card->monsterLevel = monsterLevel;
    card->_isSelected = isSel;
    card->initUI();
    return card;
}

void VsCardView::initUI()
{
    BaseView::initUI();
    // Only ids of 1 and above load a monster; without one the type icon uses type 0.
    if (monsterId >= 1)
        monster = GameInfo::shareInstance()->getGameMonster(monsterId);
    auto backImage = ImageService::load("update_monster_icon_bg");
    const auto back = backImage ? backImage->size() : platform::Size{};
    // The card's size is the background image's size truncated, or 0×0 when the image does not
    // load.
    const float W = std::trunc(back.width), H = std::trunc(back.height);
    _background = std::make_shared<platform::ImageView>(Rect(0, 0, W, H));
    _background->setImage(backImage);
    addSubview(_background);
    // Leaves every other subview null, which is why the later methods check each one.
    if (monsterId < 0)
        return;
    _cardImageView = std::make_shared<platform::ImageView>(Rect(4, 4, W - 8, H - 8));
    _cardImageView->setImage(GameMonsterImage::getBoxImage(monsterId, monsterLevel));
    _cardImageView->setClipsToBounds(true);
    addSubview(_cardImageView);
    _infoStrip = std::make_shared<platform::View>(Rect(4, H - 20, W - 8, 16));
    _infoStrip->setBackgroundColor(platform::Color::black());
    _infoStrip->setAlpha(0.7f);
    addSubview(_infoStrip);
    _hpInfoView = HpInfoView::initWithData(Rect(12, H - 18, W - 10, 13), slotInfo ? slotInfo->getHp() : 0,
                                           slotInfo ? slotInfo->getAttack() : 0, 45, platform::Color::white());
    addSubview(_hpInfoView);
    auto frameImage = ImageService::load("tower_monster_card_bg");
    auto frameView = std::make_shared<platform::ImageView>(frameImage);
    addSubview(frameView);
    auto markImage = ImageService::load("tower_ready");
    const auto mark = markImage ? markImage->size() : platform::Size{};
    // The ready mark sits in the card's top-right corner.
    _selectionMark = std::make_shared<platform::ImageView>(Rect(bounds().width() - mark.width, 0, mark.width, mark.height));
    _selectionMark->setImage(markImage);
    _selectionMark->setHidden(true);
    addSubview(_selectionMark);
    auto typeIcon = std::make_shared<platform::ImageView>(Rect(5, 4, 12, 12));
    typeIcon->setImage(GameMonsterImage::getAttackTypeImg(monster ? monster->attackType : 0));
    addSubview(typeIcon);
    // The overlay starts zero-high at the top of the image view, whose clipping keeps it inside
    // the picture.
    _hpOverlay = std::make_shared<platform::ImageView>(Rect(0, 0, _cardImageView->bounds().width(), 0));
    _hpOverlay->setImage(ImageService::load("battle_monster_blood_front"));
    _cardImageView->addSubview(_hpOverlay);
    setIsSelected(_isSelected);
    // Must be set before updateHpOverlay, which scales the overlay by it.
    cardImageHeight = static_cast<int32_t>(_cardImageView->bounds().height());
    updateHpOverlay();
    auto owner = platform::Owner::of(std::static_pointer_cast<VsCardView>(shared_from_this()));
    auto& center = platform::NotificationCenter::defaultCenter();
    // Reacts only to notes whose object is this card's own slot and whose propertyName is
    // currentHp.
    center.addObserver(owner, "NotifySlotStateChanaged", [this](const platform::Notification& note) {
        if (slotInfo && note.object.get() == slotInfo.get() && note.userInfo.value("propertyName", std::string()) == "currentHp")
            updateHpOverlay();
    });
    // A level change rereads HP and attack from the slot; cards without a slot ignore it.
    center.addObserver(owner, "NotifyUserLevelChanged", [this](const platform::Notification&) {
        if (slotInfo)
            updateHpAndAttack(slotInfo->getHp(), slotInfo->getAttack());
    });
}

void VsCardView::updateHpAndAttack(int32_t hp, int32_t attack)
{
    if (_hpInfoView)
        _hpInfoView->updateHpAndAttack(hp, attack);
}

void VsCardView::setIsSelected(bool selected)
{
    _isSelected = selected;
    if (_selectionMark)
        _selectionMark->setHidden(!selected);
    if (_cardImageView) {
        platform::Shadow glow;
        glow.color = platform::Color::white();
        glow.offset = {0, 0};
        glow.opacity = 1;
        // Selected cards get a white glow of radius 6; radius 0 removes it.
        glow.radius = selected ? 6 : 0;
        _cardImageView->setShadow(glow);
    }
}

void VsCardView::clearSlotView()
{
    setIsSelected(false);
    // The image and frame stay visible; only the HP overlay, mark, numbers and strip are hidden.
    for (auto* view : {static_cast<platform::View*>(_hpOverlay.get()), static_cast<platform::View*>(_selectionMark.get()),
                       static_cast<platform::View*>(_hpInfoView.get()), _infoStrip.get()})
        if (view)
            view->setHidden(true);
}

void VsCardView::updateHpOverlay()
{
    // A hidden overlay is never resized, so after clearSlotView HP changes no longer show.
    if (!_hpOverlay || _hpOverlay->isHidden())
        return;
    float height = 0;
    if (slotInfo && slotInfo->getHp() > 0) {
        // Height is the lost fraction of the image height: HP 200, current 150, image 63 gives (1
        // - 0.75) × 63 = 15.75, truncated to 15. Zero HP or no slot gives 0.
        const double ratio = static_cast<double>(slotInfo->getBattleCurrentHp()) / slotInfo->getHp();
        height = std::max(0.f, std::trunc(static_cast<float>((1 - ratio) * cardImageHeight)));
    }
    auto overlay = _hpOverlay;
    const auto frame = overlay->frame();
    platform::View::animate(0.5, [&] { overlay->setFrame(Rect(frame.x(), frame.y(), frame.width(), height)); });
}

bool VsCardView::endsOnCard(const platform::TouchSet& touches) const
{
    if (touches.empty())
        return false;
    // Only the first touch counts, compared with the card's width and height.
    const auto at = touches.front()->locationInView(this);
    return at.x <= bounds().width() && at.y <= bounds().height();
}

void VsCardView::touchesBegan(const platform::TouchSet&, const platform::Event&) { doShowAnimal(true); }

void VsCardView::touchesCancelled(const platform::TouchSet&, const platform::Event&) { doShowAnimal(false); }

void VsCardView::touchesEnded(const platform::TouchSet& touches, const platform::Event&)
{
    // The hook is released before the tap is judged, so a touch that slides off still ends the
    // press.
    doShowAnimal(false);
    if (!endsOnCard(touches))
        return;
    if (auto listener = delegate.lock())
        listener->onItemClick(*this, monsterId);
}
