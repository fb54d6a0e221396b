/*
 * A rune socket button for one slot monster and one rune type. initWithData gives it the
 * "rune_item_bg" background, shows the current rune, and registers two callbacks: a tap opens the
 * rune panel for the same monster and type, and a rune-change notification refreshes it. resetRune
 * reads the slot monster from GameData each time, so the picture follows the model.
 */
#include "screens/lab/rune/RuneButton.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/SoundEngine.h"
#include "model/monster/MonsterData.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "screens/lab/rune/RunePanelView.h"
#include "platform/foundation/Format.h"

std::shared_ptr<RuneButton> RuneButton::initWithData(platform::Rect frame, int monsterId, int runeType)
{
    auto button = std::make_shared<RuneButton>(frame, monsterId, runeType);
    button->setBackgroundColor(platform::Color::clear());
    button->setBackgroundImage(ImageService::load("rune_item_bg"));
    std::weak_ptr<RuneButton> weakSelf = button;
    auto owner = platform::Owner::of(weakSelf);
    button->addTarget(platform::ControlEvent::TouchUpInside, [raw = button.get()](platform::Control&) { raw->runeClick(); }, owner);
    button->resetRune();
    // The name has to match the posted notification name exactly for the socket to refresh.
    platform::NotificationCenter::defaultCenter().addObserver(owner, "NotifyGameRuneChnaged",
                                                              [raw = button.get()](const platform::Notification& note) { raw->runeChanged(note); });
    return button;
}

void RuneButton::resetRune()
{
    auto slot = GameData::shareInstance()->getSlotMonster(_monsterId);
    // With no slot monster the image is left as it was.
    if (!slot) return;
    setImage(nullptr);
    // The first rune of this type wins; with none the per-type empty socket image
    // "rune_icon_<type>" is shown.
    for (auto& rune : slot->runes) {
        if (rune && rune->runeType == _runeType) {
            setImage(GameMonsterImage::getRuneImage(rune->runeId));
            return;
        }
    }
    setImage(ImageService::load(platform::format("rune_icon_%d", {_runeType})));
}

void RuneButton::runeChanged(const platform::Notification& notification)
{
    // The model posts its objects as their Vorlith root.
    auto* monster = dynamic_cast<MonsterData*>(static_cast<Vorlith*>(notification.object.get()));
    // Only notifications about this button's monster refresh it; other objects fail the cast and
    // are ignored.
    if (monster && monster->monsterId == _monsterId) resetRune();
}

void RuneButton::runeClick()
{
    SoundEngine::shareInstance()->playSound(4);
    // A new panel is built on every tap.
    RunePanelView::initWithData(_monsterId, _runeType)->showView();
}
