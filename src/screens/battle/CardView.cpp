/*
 * Shows one slot monster on a card and keeps it in step with that slot through notifications.
 * initUI stacks the background and a clipped card view holding the angry glow, the head, the empty
 * mark, the HP plate and the number label, then puts a tap button the size of the background on
 * top. HP changes reach updateHpText, which for type 2 recolours and animates the figure, shows or
 * hides the potion button through setBloodMode, and shows or hides the angry glow through
 * resetAngryAnimal. A slot seen at 0 HP is marked dead by doDeadAnimal 300 ms later. The slot is
 * held weakly, so every method reads it afresh and handles its absence.
 */
#include "screens/battle/CardView.h"

#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameMonster.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "screens/battle/effects/EffectImageFactory.h"

#include <cmath>

using platform::Color;
using platform::Rect;

namespace {
// The buff id that means angry, checked both by the buff notification and by genMonsterAngry.
constexpr int32_t kAngrySkill = 4;

// The HP figures lie on a dark band across the card: the head's drawing is too busy behind them.
Rect hpPlateFrame(const platform::View& card, Rect figures)
{
    // The plate spans the whole card width and reaches 2 above and 1 below the figures. For
    // example, figures at y 50 with height 14 give a plate at y 48 with height 17.
    return Rect(0, figures.minY() - 2, card.bounds().width(), figures.height() + 3);
}

platform::Size cardPartSize(const char* name)
{
    // An image that fails to load gives an empty size, so the layout maths carries on with zeros.
    auto image = ImageService::load(name);
    return image ? image->size() : platform::Size{};
}
}  // namespace

std::shared_ptr<CardView> CardView::initWithData(Rect frame, int32_t monsterId, int32_t monsterLevel, int32_t cardState,
                                                 int32_t cardViewType)
{
    auto card = std::make_shared<CardView>(frame);
    card->monsterId = monsterId;
    card->monsterLevel = monsterLevel;
    card->cardState = cardState;
    card->cardViewType = cardViewType;
    card->initUI();
    return card;
}

void CardView::initUI()
{
    BaseView::initUI();
    _isMonsterAngry = false;
    const float w = bounds().width(), h = bounds().height();
    auto background = std::make_shared<platform::ImageView>(ImageService::load("update_monster_icon_bg"));
    addSubview(background);
    // The card view is inset 4 on every side and clips its contents, so the head, the glow and the
    // label dropped on death are cut at its edge.
    _cardView = std::make_shared<platform::View>(Rect(4, 4, w - 8, h - 8));
    _cardView->setClipsToBounds(true);
    addSubview(_cardView);
    _monsterView = std::make_shared<platform::View>(_cardView->bounds());
    _cardView->addSubview(_monsterView);
    // setAngryImage later sizes this view to the glow image and centres it on the head.
    _cardAngryView = std::make_shared<platform::ImageView>(_monsterView->bounds());
    _cardAngryView->setHidden(true);
    _monsterView->addSubview(_cardAngryView);
    _cardImageView = std::make_shared<platform::ImageView>(_monsterView->bounds());
    _cardImageView->setImage(GameMonsterImage::getBoxImage(monsterId, monsterLevel));
    _monsterView->addSubview(_cardImageView);
    _cardEmptyView = std::make_shared<platform::ImageView>(ImageService::load("tower_game_panel_empty"));
    _cardView->addSubview(_cardEmptyView);
    placeEmptyMark();
    _hpPlate = std::make_shared<platform::ImageView>();
    _hpPlate->setImage(ImageService::loadStretchable("monster_card_item_bg", 8, 8));
    _cardView->addSubview(_hpPlate);
    // The label sits 23 above the card's bottom and is 14 tall. showSlot moves it back here after
    // a death animation has dropped it.
    _titleLab = NumberAnimalLabel::initWithData(Rect(0, h - 23, w, 14), 0, 0);
    _titleLab->setTextColor(Color::white());
    _titleLab->setTextAlignment(platform::TextAlignment::Center);
    _titleLab->setStrokeColor(Color::rgb(38, 40, 41), 2);
    _titleLab->setFont(platform::Font(UiEdition::isEnVersion() ? UiEdition::kEnglishFont : UiEdition::kTrebuchet, 12));
    _cardView->addSubview(_titleLab);
    // Type 3 shows a greyed head and no figures.
    if (cardViewType == 3) {
        if (auto head = _cardImageView->image())
            _cardImageView->setImage(ImageHelper::getGrayImage(head));
        _titleLab->setHidden(true);
    }
    // Seeding _tmpHp from the slot first lets setBloodText find no difference, so the first figure
    // is not animated up from 0.
    if (auto slot = slotInfo()) {
        _tmpHp = slot->getBattleCurrentHp();
        _titleLab->updateNumber(_tmpHp, slot->getSlotHp());
    }
    updateHpText();
    // _potionType is still 0 here, so no potion button is created. The call only records the mode
    // as off.
    setBloodMode(false, _potionType);
    // observe and the tap button both use shared_from_this, so the card must already be owned by a
    // shared pointer, as initWithData ensures.
    observe();
    auto owner = platform::Owner::of(std::static_pointer_cast<CardView>(shared_from_this()));
    auto frameButton = CreateButton::bgButton(Rect(0, 0, background->bounds().width(), background->bounds().height()), owner,
                                              [this](platform::Control&) { itemClick(); }, "update_monster_icon", "", "");
    addSubview(frameButton);
    // The plate is placed last, once the label's text and visibility are final.
    showHpPlate();
}

void CardView::showHpPlate()
{
    _hpPlate->setFrame(hpPlateFrame(*_cardView, _titleLab->frame()));
    // For example, a type 2 card with no slot has empty text, so its plate is hidden.
    _hpPlate->setHidden(_titleLab->isHidden() || _titleLab->text().empty());
}

void CardView::placeEmptyMark()
{
    const auto back = cardPartSize("update_monster_icon_bg");
    const auto mark = _cardEmptyView->bounds().size;
    // The mark is centred on the background image's size, then moved 3 left and 2 up. A 80×80
    // background and a 40×40 mark give x 17 and y 18.
    _cardEmptyView->setFrame(Rect((back.width - mark.width) / 2 - 3, (back.height - mark.height) / 2 - 2, mark.width, mark.height));
    auto slot = slotInfo();
    // The mark shows only when there is no monster (id -1) and the slot is not dead. A card that
    // doDeadAnimal set to -1 keeps the mark hidden, because its slot is dead.
    _cardEmptyView->setHidden(monsterId != -1 || (slot && slot->monsterState == SlotInfo::stateDead));
}

void CardView::observe()
{
    auto owner = platform::Owner::of(std::static_pointer_cast<CardView>(shared_from_this()));
    auto& center = platform::NotificationCenter::defaultCenter();
    // Only currentHp changes of this card's own slot redraw the figures; notifications for other
    // slots or properties are ignored.
    center.addObserver(owner, "NotifySlotStateChanaged", [this](const platform::Notification& note) {
        auto slot = slotInfo();
        if (slot && note.object.get() == slot.get() && note.userInfo.value("propertyName", std::string()) == "currentHp")
            updateHpText();
    });
    // On a level change, a type 2 card reloads its current and full HP without animating. A type 3
    // card greys its current head again and hides its figures.
    center.addObserver(owner, "NotifyUserLevelChanged", [this](const platform::Notification&) {
        auto slot = slotInfo();
        if (cardViewType == 2 && slot) {
            _tmpHp = slot->getBattleCurrentHp();
            _titleLab->updateNumber(_tmpHp, slot->getSlotHp());
        } else if (cardViewType == 3) {
            if (auto head = _cardImageView->image())
                _cardImageView->setImage(ImageHelper::getGrayImage(head));
            _titleLab->setHidden(true);
            showHpPlate();
        }
    });
    // The glow is re-checked only when the changed buff belongs to this card's slot and its value
    // is the angry buff.
    center.addObserver(owner, "NotifyMonsterBuffChanaged", [this](const platform::Notification& note) {
        auto slot = slotInfo();
        if (slot && note.object.get() == slot.get() && note.userInfo.value("propertyValue", 0) == kAngrySkill)
            genMonsterAngry();
    });
}

// A null slot gives id -1, level 0 and figures 0/0. The label is shown again at its home frame
// even if a death drop had moved it.
void CardView::showSlot(const std::shared_ptr<SlotInfo>& slot, platform::ImagePtr head)
{
    _slotInfo = slot;
    monsterId = slot ? slot->monsterId : -1;
    monsterLevel = slot ? slot->monsterLevel : 0;
    _cardImageView->setImage(std::move(head));
    _cardImageView->setHidden(false);
    // The red glow is rebuilt from the new head; with no head the old glow image stays.
    setAngryImage(_cardImageView->image());
    _tmpHp = slot ? slot->getBattleCurrentHp() : 0;
    _titleLab->updateNumber(_tmpHp, slot ? slot->getSlotHp() : 0);
    _titleLab->setHidden(false);
    _titleLab->setFrame(Rect(0, bounds().height() - 23, bounds().width(), 14));
    placeEmptyMark();
    updateHpText();
}

void CardView::resetMonster(const std::shared_ptr<SlotInfo>& slot)
{
    // Without a slot no head image is shown.
    showSlot(slot, slot ? GameMonsterImage::getBoxImage(slot->monsterId, slot->monsterLevel) : nullptr);
}

void CardView::resetMonster(int32_t id, int32_t level)
{
    // id -1 shows no slot. The given id and level are written after showSlot, so they hold even
    // when getSlotMonster answers no slot.
    showSlot(id == -1 ? nullptr : GameData::shareInstance()->getSlotMonster(id), GameMonsterImage::getBoxImage(id, level));
    monsterId = id;
    monsterLevel = level;
}

void CardView::updateHpText()
{
    auto slot = slotInfo();
    // Type 1 shows only the level name in brackets and returns before the death, plate, potion and
    // glow checks.
    if (cardViewType == 1) {
        _titleLab->setText("(" + GameMonster::getLevelName(monsterLevel) + ")");
        _titleLab->setFont(UiEdition::font(12));
        return;
    }
    // Types other than 1 and 2 keep their label unchanged.
    if (cardViewType != 2)
        return;
    if (monsterId != -1 && slot)
        setBloodText();
    else
        _titleLab->setText("");
    // A slot at 0 HP schedules doDeadAnimal after 300 ms, and the closure holds the card alive
    // until then. Each such call schedules again, and doDeadAnimal returns once the slot is dead.
    if (monsterId != -1 && slot && slot->getBattleCurrentHp() == 0) {
        auto self = std::static_pointer_cast<CardView>(shared_from_this());
        platform::RunLoop::main().after(300, [self] { self->doDeadAnimal(); }, platform::Owner::of(self));
    } else {
        _cardImageView->setHidden(false);
    }
    showHpPlate();
    // Reapplying the mode hides the potion button once the slot is full, empty or dead.
    setBloodMode(_isBloodMode, _potionType);
    resetAngryAnimal();
}

void CardView::setBloodText()
{
    auto slot = slotInfo();
    if (!slot)
        return;
    const int32_t current = slot->getBattleCurrentHp();
    const int32_t full = slot->getSlotHp();
    // share is current over full, and a full of 0 gives 0. Green is shown from 0.8, yellow from
    // 0.3 and red below that. For example, 450 of 1000 is 0.45, so yellow.
    const float share = full > 0 ? static_cast<float>(current) / static_cast<float>(full) : 0.f;
    _titleLab->setTextColor(share >= 0.8f ? Color::rgb(166, 255, 50) : share >= 0.3f ? Color::rgb(238, 250, 78) : Color::rgb(255, 45, 45));
    // The label animates by the change since it was last shown: going from 800 to 650 adds −150,
    // then _tmpHp follows to 650.
    if (current != _tmpHp) {
        _titleLab->addNumber(current - _tmpHp);
        _tmpHp = current;
    }
}

void CardView::doDeadAnimal()
{
    auto slot = slotInfo();
    // Healed or revived in the 0.3 s since it fell: it lives on.
    if (!slot || slot->monsterState == SlotInfo::stateDead || slot->getBattleCurrentHp() > 0)
        return;
    // The slot is marked dead and the card shows no monster, so later HP updates leave the label
    // empty and the empty mark stays hidden.
    slot->setMonsterDead();
    monsterId = -1;
    if (auto head = _cardImageView->image())
        _cardImageView->setImage(ImageHelper::getGrayImage(head));
    auto label = _titleLab;
    auto plate = _hpPlate;
    const auto frame = label->frame();
    // The label and plate slide down together by the label's height plus 5 (19 for the usual 14)
    // over 0.35 s, partly out of the clipped card view.
    const float drop = frame.height() + 5;
    const auto plateFrame = plate->frame();
    platform::View::animate(0.35, [&] {
        label->setFrame(frame.offsetBy(0, drop));
        plate->setFrame(plateFrame.offsetBy(0, drop));
    });
}

void CardView::setBloodMode(bool isBloodMode, int32_t potionType)
{
    _isBloodMode = isBloodMode;
    _potionType = potionType;
    // Only kinds 1 and 2 rebuild the button, removing the old one first so there is only one.
    // Other kinds keep any existing button and only rerun the check below.
    if (potionType == 1 || potionType == 2) {
        if (_bloodButton)
            _bloodButton->removeFromSuperview();
        const Rect frame(4, 4, bounds().width() - 8, bounds().height() - 8);
        _bloodButton = potionType == 2 ? std::static_pointer_cast<BloodButtonBase>(BloodButtonBase::initWithData<GroupBloodButton>(frame, 2))
                                       : std::static_pointer_cast<BloodButtonBase>(BloodButtonBase::initWithData<BloodButton>(frame, 2));
        auto owner = platform::Owner::of(std::static_pointer_cast<CardView>(shared_from_this()));
        _bloodButton->addTarget(platform::ControlEvent::TouchUpInside, [this](platform::Control&) { BloodButtonClick(); }, owner);
        auto data = GameData::shareInstance();
        // The group potion count is used for kind 2 and the single count otherwise. The button
        // shows only in potion mode with at least one potion.
        const int32_t held = potionType == 2 ? data->getPotion2() : data->getPotion();
        _bloodButton->setHidden(!(isBloodMode && held >= 1));
        addSubview(_bloodButton);
    }
    // Even then, the button is hidden when the slot is missing, empty or dead, or at full HP.
    if (_bloodButton && !_bloodButton->isHidden()) {
        auto slot = slotInfo();
        if (!slot || slot->checkEmptyOrDead() || slot->getBattleCurrentHp() == slot->getSlotHp())
            _bloodButton->setHidden(true);
    }
}

void CardView::genMonsterAngry()
{
    auto slot = slotInfo();
    // The flag is re-read only for a living slot. For a dead or missing slot it keeps its value,
    // but resetAngryAnimal hides the glow anyway.
    if (slot && !slot->checkEmptyOrDead())
        _isMonsterAngry = slot->checkHaveBuff(kAngrySkill);
    resetAngryAnimal();
}

void CardView::resetAngryAnimal()
{
    auto slot = slotInfo();
    const bool living = slot && !slot->checkEmptyOrDead();
    if (_isMonsterAngry && living) {
        // The effect and the pulsing start only once for each angry spell.
        if (_isPlayAngryAnimal)
            return;
        EffectImageFactory::playEffectOnView(shared_from_this(), bounds(), "monster_angry");
        _cardAngryView->setHidden(false);
        AnimationHelper::animateAdorn(_cardAngryView, 0.1f, 0.9f, 3.0f);
        _isPlayAngryAnimal = true;
        return;
    }
    // Clearing the flag lets the next angry spell play the effect again.
    _cardAngryView->setHidden(true);
    _isPlayAngryAnimal = false;
}

void CardView::setAngryImage(const platform::ImagePtr& image)
{
    if (!image)
        return;
    // A red glow is made from the head. If making it fails, the previous glow image and frame
    // stay.
    auto glow = ImageHelper::createImageWithGlow(image, 6, Color::rgb(255, 0, 0), 5, true);
    if (!glow)
        return;
    const auto head = _cardImageView->frame();
    const auto size = glow->size();
    _cardAngryView->setImage(glow);
    // The glow is centred on the head and truncated to whole points. A head centred at 40 with a
    // glow 92 wide gives x = trunc(40 − 46) = −6.
    _cardAngryView->setFrame(Rect(std::trunc(head.midX() - size.width / 2), std::trunc(head.midY() - size.height / 2), size.width,
                                  size.height));
}

void CardView::itemClick()
{
    // Both delegates are weak, so a tap after a delegate is released does nothing.
    if (auto listener = delegate.lock())
        listener->onItemClick(*this, monsterId, cardState);
}

void CardView::BloodButtonClick()
{
    // Potion taps go to bloodDelegate, separate from the card tap's delegate.
    if (auto listener = bloodDelegate.lock())
        listener->onBloodClick(*this, monsterId, cardState);
}

// The glow restarts on showing, because disappearing cleared the playing flag.
void CardView::doViewShow() { resetAngryAnimal(); }

void CardView::doViewDisappear()
{
    // Clearing the flag lets doViewShow start the glow again.
    if (_isPlayAngryAnimal) {
        _isPlayAngryAnimal = false;
        _cardAngryView->removeAllAnimations();
    }
    _titleLab->resetNumber();
}
