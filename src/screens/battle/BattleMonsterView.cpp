/*
 * Shows the enemy floor's monster as a picture over a glow image, keeps the glow and the bubble
 * shield in step with the floor through notifications, and reports where effects on the monster
 * should play. initWidthData sets the floor first, which loads both images and places the frame,
 * and only then calls initUI, because the subviews are sized from those images. The flags
 * isPlayAnimal, isMonsterAnimal and isBubbleAnimal record which animations are running, so
 * doViewShow and doViewDisappear can start and stop them without doubling them.
 */
#include "screens/battle/BattleMonsterView.h"

#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/SoundEngine.h"
#include "model/skill/SkillVariation.h"
#include "model/static/GameFloor.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Screen.h"
#include "screens/battle/effects/EffectImageFactory.h"

#include <cmath>

using platform::Color;
using platform::Rect;

namespace {
// Buff and skill ids, compared with the floor's buffs and with the value that a buff notification
// carries.
constexpr int32_t kAngry = 4;
constexpr int32_t kVariation = 17;
constexpr int32_t kBubble = 55;

// A null picture gives a null glow, so a floor without a picture leaves the glow view empty.
platform::ImagePtr glowOf(const platform::ImagePtr& image, Color color)
{
    return image ? ImageHelper::createImageWithGlow(image, 6, color, 5, true) : nullptr;
}
}  // namespace

std::shared_ptr<BattleMonsterView> BattleMonsterView::initWidthData(const std::shared_ptr<GameFloor>& floor)
{
    auto view = std::make_shared<BattleMonsterView>();
    view->resetFloor(floor);
    view->initUI();
    return view;
}

platform::Size BattleMonsterView::glowSize() const { return lightImage ? lightImage->size() : platform::Size{}; }

void BattleMonsterView::resetFloor(const std::shared_ptr<GameFloor>& newFloor)
{
    floor = newFloor;
    fullImage = floor ? GameMonsterImage::getFullImage(floor->monsterId, floor->monsterLevel) : nullptr;
    lightImage = glowOf(fullImage, Color::white());
    // Places the glow so that the picture's bottom edge sits 180 above the screen's bottom,
    // centred across. With a 480-high screen, a 200-high glow and a 188-high picture, d is 6 and
    // the frame's y is 106; the picture, inset by 6 inside the glow, then ends at 300.
    const auto g = glowSize();
    const auto p = fullImage ? fullImage->size() : platform::Size{};
    const float d = std::trunc((g.height - p.height) / 2);
    const auto screen = platform::Screen::size();
    setFrame(Rect((screen.width - g.width) / 2, d + screen.height - g.height - 180, g.width, g.height));
}

void BattleMonsterView::initUI()
{
    BaseView::initUI();
    setUserInteractionEnabled(false);
    isAddBubble = false;
    // Loads the floor's skills before any checkHaveSkill or checkHaveBuff call on it.
    if (floor)
        floor->initSkillArray(true);
    // A view made without initWidthData has no images yet; loading them here gives the subviews
    // real sizes.
    if (!fullImage && floor)
        resetFloor(floor);
    isMonsterAngry = floor && floor->checkHaveBuff(kAngry);
    const auto g = glowSize();
    const auto p = fullImage ? fullImage->size() : platform::Size{};
    monsterLightView = std::make_shared<platform::ImageView>(Rect(0, 0, g.width, g.height));
    monsterLightView->setImage(lightImage);
    addSubview(monsterLightView);
    monsterView = std::make_shared<platform::ImageView>(Rect((g.width - p.width) / 2, (g.height - p.height) / 2, p.width, p.height));
    monsterView->setImage(fullImage);
    addSubview(monsterView);
    // Effects aim at the picture's centre area rather than the whole picture, or at the picture's
    // frame when there is no image.
    monsterCenterRect = fullImage ? ImageHelper::getCenterRect(fullImage, true, false) : monsterView->frame();

    auto owner = platform::Owner::of(std::static_pointer_cast<BattleMonsterView>(shared_from_this()));
    auto& center = platform::NotificationCenter::defaultCenter();
    // Each change of the floor's current HP decides again between the white glow and the red one.
    center.addObserver(owner, "NotifyFloorStateChanaged", [this](const platform::Notification& note) {
        if (floor && note.object.get() == floor.get() && note.userInfo.value("propertyName", std::string()) == "floorCurrentHp")
            resetFloorAnimal();
    });
    // Both buff notifications share this handler, which is keyed on the carried value; values of
    // other buffs are ignored.
    const auto onBuff = [this](const platform::Notification& note) {
        if (!floor || note.object.get() != floor.get())
            return;
        switch (note.userInfo.value("propertyValue", 0)) {
        case kBubble:
            isAddBubble = floor->checkHaveBuff(kBubble);
            playBubbleMonster(false);
            break;
        case kVariation:
            if (auto found = note.objects.find("propertyObject"); found != note.objects.end())
                monsterVariation(std::static_pointer_cast<SkillBase>(found->second));
            break;
        case kAngry:
            isMonsterAngry = floor->checkHaveBuff(kAngry);
            resetFloorAnimal();
            break;
        default: break;
        }
    };
    center.addObserver(owner, "NotifyMonsterBuffChanaged", onBuff);
    center.addObserver(owner, "NotifyMonsterVariationChanaged", onBuff);
}

// With the view at (40, 100), the picture inset by (6, 6) and a centre rect at (20, 30), an offset
// of 10 gives an origin of (66, 126).
Rect BattleMonsterView::getMonterPlayRect(int32_t offset) const
{
    const auto f = frame();
    const auto picture = monsterView ? monsterView->frame() : Rect();
    return Rect(f.x() + picture.x() + monsterCenterRect.x(), f.y() + picture.y() + monsterCenterRect.y() - static_cast<float>(offset),
                monsterCenterRect.width(), monsterCenterRect.height());
}

// Once the floor is dropped, every notification handler and resetFloorAnimal skip this view.
void BattleMonsterView::clearImages()
{
    lightImage.reset();
    fullImage.reset();
    floor.reset();
}

void BattleMonsterView::startPulse()
{
    // Keeps a second pulse from stacking on the glow view.
    if (isMonsterAnimal)
        return;
    AnimationHelper::animateAdorn(monsterLightView, 0.1f, 0.9f, 3.0f);
    isMonsterAnimal = true;
}

void BattleMonsterView::resetFloorAnimal()
{
    // A missing or defeated floor clears both animation flags and leaves the glow image as it is.
    if (!floor || floor->getBattleCurrentHp() == 0) {
        isPlayAnimal = false;
        isPlayAngryAnimal = false;
        return;
    }
    // The glow turns red only while the floor holds the angry buff and its HP is below half its
    // battle HP: at 1000 battle HP, 499 turns red and 500 stays white. The red image is built the
    // first time it is needed and reused after that.
    if (isMonsterAngry && floor->getBattleCurrentHp() < floor->getBattleHp() / 2) {
        if (!angryImage)
            angryImage = glowOf(fullImage, Color::rgb(255, 0, 0));
        // The angry effect plays once, on entering the angry state, and not on each HP change
        // within it.
        if (!isPlayAngryAnimal) {
            isPlayAngryAnimal = true;
            EffectImageFactory::playEffectOnView(shared_from_this(), monsterCenterRect, "monster_angry");
            monsterLightView->setImage(angryImage);
        }
    } else {
        isPlayAngryAnimal = false;
        monsterLightView->setImage(lightImage);
    }
    if (!isPlayAnimal)
        startPulse();
}

void BattleMonsterView::playBubbleMonster(bool isResume)
{
    // When isResume is true, as when the view is shown again, the shield keeps its current state;
    // a newly granted bubble resets it instead. The shield view is made once and reused.
    if (isAddBubble) {
        if (isBubbleAnimal)
            return;
        if (!shield) {
            shield = HolyShieldView::initWithMonsterImage(fullImage);
            shield->setFrame(monsterView->frame());
            addSubview(shield);
        }
        if (!isResume)
            shield->reset();
        isBubbleAnimal = true;
        SoundEngine::shareInstance()->playSound(47);
    } else if (shield) {
        SoundEngine::shareInstance()->playSound(48);
        shield->breakShield();
        isBubbleAnimal = false;
    }
}

void BattleMonsterView::monsterVariation(const std::shared_ptr<SkillBase>& skill)
{
    auto variation = std::dynamic_pointer_cast<SkillVariation>(skill);
    if (!floor || !variation)
        return;
    // Switches the picture to the variation level; the glow view keeps showing its current image
    // until resetFloorAnimal sets it again.
    EffectImageFactory::playEffectOnView(shared_from_this(), monsterCenterRect, "monster_angry");
    fullImage = GameMonsterImage::getFullImage(floor->monsterId, variation->getMonsterVariationLevel());
    monsterView->setImage(fullImage);
    lightImage = glowOf(fullImage, Color::white());
}

void BattleMonsterView::doViewShow()
{
    // Because isPlayAnimal is set first, resetFloorAnimal does not start the pulse itself; the
    // startPulse call after it does that once.
    if (!isPlayAnimal) {
        isPlayAnimal = true;
        resetFloorAnimal();
        startPulse();
    }
    // A floor with the bubble skill gets its shield back when shown, without resetting it.
    if (!isBubbleAnimal && floor && floor->checkHaveSkill(kBubble))
        playBubbleMonster(true);
}

void BattleMonsterView::doViewDisappear()
{
    // Clearing isMonsterAnimal lets startPulse run again on the next show.
    if (isPlayAnimal) {
        isPlayAnimal = false;
        isMonsterAnimal = false;
        monsterLightView->removeAllAnimations();
    }
    if (isBubbleAnimal) {
        isBubbleAnimal = false;
        monsterView->removeAllAnimations();
    }
}
