/*
 * Builds and animates the square reward card. initInternal stacks a face view and a back image in
 * the same square, and the back is added last so it covers the face until a flip. A setup method
 * fills the face's icon, its count label and its name plate; for a monster card it also adds a
 * star row. A flip squeezes the back to edge-on and removes it, then opens the face from edge-on,
 * then fades the name plate up. A flip started by touch tells the delegate at its start and after
 * the name shows, and it animates the stars; a silent flip does neither, and _flipped lets each
 * card turn only once.
 */
#include "screens/mall/reward/RaffleIconView.h"

#include "BaseFunction/BaseView/label/UiEdition.h"

#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "model/GameBase.h"
#include "model/monster/MonsterCard.h"
#include "model/static/GameEnergy.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"
#include "model/static/GameConfig.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"
#include "screens/lab/badges/StarView.h"

#include <algorithm>

namespace {
constexpr float kPhoneCard = 96;
constexpr float kTabletCard = 174;
// This is the whole turn; each half (closing the back, opening the face) takes 0.4 s. The name
// fade of 0.8 s follows, so a full reveal takes about 1.6 s.
constexpr double kRaffleTurnSeconds = 0.8;
constexpr double kNameSeconds = 0.8;
// This is the wait before the star animation, so it starts just after the card has settled.
constexpr int64_t kStarDelayMs = 50;
constexpr float kEdgeOn = 0.01f;  // a turned card seen edge-on
const platform::Color kTitleStroke = platform::Color::rgb(39, 29, 28);
}  // namespace

RaffleIconView::RaffleIconView(platform::Rect frame) : platform::View(frame) {}

float RaffleIconView::cardSize()
{
    return platform::Device::current().isTablet() ? kTabletCard : kPhoneCard;
}

std::shared_ptr<RaffleIconView> RaffleIconView::raffleIconView()
{
    // The square is sized by cardSize before initInternal runs, because the face and icon take
    // their size from bounds().width().
    auto card = std::make_shared<RaffleIconView>(platform::Rect{0, 0, cardSize(), cardSize()});
    card->initInternal();
    return card;
}

void RaffleIconView::initInternal()
{
    // With exclusive touch set, the card does not take touches together with other views, so one
    // touch starts one flip.
    setExclusiveTouch(true);
    _flipped = false;
    _isChip = false;
    _frontView = createIconFrontView();
    addSubview(_frontView);
    // The back is added after the face, so it sits on top and hides the face until flip removes it
    // or disableFlip hides it.
    _backView = createIconBackView();
    addSubview(_backView);
}

std::shared_ptr<platform::View> RaffleIconView::createIconFrontView()
{
    const float size = bounds().width();
    auto front = std::make_shared<platform::View>(platform::Rect{0, 0, size, size});
    auto background = std::make_shared<platform::ImageView>(ImageService::load("monster_icon_front_bg"));
    front->addSubview(background);

    // The icon is inset 4 points on each side: 88 points square on a phone (96 - 8) and 166 on a
    // tablet.
    _iconView = std::make_shared<platform::ImageView>(platform::Rect{4, 4, size - 8, size - 8});
    front->addSubview(_iconView);

    // The count label uses fixed phone coordinates, and its clipping is off, so its stroke can
    // draw past its 25 by 12 frame.
    _lblCount = std::make_shared<UIStrokeLabel>(platform::Rect{60, 52, 25, 12});
    _lblCount->setTextColor(platform::Color::white());
    _lblCount->setStrokeColor(platform::Color::black(), 1);
    _lblCount->setClipsToBounds(false);
    _lblCount->setFont(UiEdition::font(12, 12, UiEdition::kTrebuchet));
    front->addSubview(_lblCount);

    front->addSubview(std::make_shared<platform::ImageView>(ImageService::load("monster_icon_border")));

    _monsterNameView = std::make_shared<platform::ImageView>(ImageService::load("monster_name"));
    const float plateWidth = _monsterNameView->bounds().width();
    // The name plate is centred across the background image's width, 70 points from the top. The
    // title below is inset 3 points on each side of the plate.
    _monsterNameView->setFrame({(background->bounds().width() - plateWidth) / 2, 70, plateWidth,
                                _monsterNameView->bounds().height()});
    // The plate starts invisible and 10 points low; showName or disableFlip brings it to full
    // alpha at its true place.
    _monsterNameView->setAlpha(0);
    _monsterNameView->setTransform(platform::AffineTransform::translation(0, 10));
    front->addSubview(_monsterNameView);

    _lblTitle = std::make_shared<UIStrokeLabel>(platform::Rect{3, 0, plateWidth - 6, _monsterNameView->bounds().height()});
    _lblTitle->setTextAlignment(platform::TextAlignment::Center);
    _lblTitle->setTextColor(platform::Color::white());
    _lblTitle->setStrokeColor(kTitleStroke, 2);
    _lblTitle->setFont(UiEdition::font(12));
    // Only the English edition lets long names shrink to fit the plate's width.
    if (UiEdition::isEnVersion()) _lblTitle->setAdjustsFontSizeToFitWidth(true);
    _monsterNameView->addSubview(_lblTitle);
    return front;
}

std::shared_ptr<platform::ImageView> RaffleIconView::createIconBackView()
{
    return std::make_shared<platform::ImageView>(ImageService::load("monster_icon_back"));
}

void RaffleIconView::setup(const platform::ImagePtr& image, int32_t count, const std::string& title)
{
    const float side = bounds().width() - 8;
    // The image is rounded to the icon's own size; on a phone that is 88 by 88, with radius 40.
    _iconView->setImage(ImageHelper::roundImage(image, {side, side}, 40));
    // A count below 1 leaves the count text as it was, so items that need no count (recipes,
    // monster cards) pass 0.
    if (count >= 1) _lblCount->setText(platform::format("x%d", {count}));
    _lblTitle->setText(title);
}

void RaffleIconView::setupWithProduct(const std::string& image, const std::string& titleKey, int32_t count)
{
    setup(ImageService::load(image), count, GameBase::getLocalString(titleKey));
}

void RaffleIconView::setupWithChip(int32_t count)
{
    setupWithProduct("energy_7", "crystalPiece", count);
    // The kind flag is set after the shared setup. None of these flags is ever cleared, so a card
    // should be set up only once.
    _isChip = true;
}

void RaffleIconView::setupWithCrystal(int32_t count) { setupWithProduct("product1", "productName1", count); }
void RaffleIconView::setupWithHealPotion(int32_t count) { setupWithProduct("product2", "productName2", count); }
void RaffleIconView::setupWithRebornPotion(int32_t count) { setupWithProduct("product5", "productName5", count); }
void RaffleIconView::setupWithGroupHealPotion(int32_t count) { setupWithProduct("product6", "productName6", count); }
void RaffleIconView::setupWithInvinciblePotion(int32_t count) { setupWithProduct("product13", "productName13", count); }

void RaffleIconView::setupWithSoul(int32_t count)
{
    setupWithProduct("product15", "productName15", count);
    _isSoul = true;
}

void RaffleIconView::setupWithDust(int32_t count)
{
    setupWithProduct("product16", "elementEssence", count);
    _isDust = true;
}

void RaffleIconView::setupWithRecipe()
{
    // Count 0 means no "x" label is shown; only the recipe icon and its localized name appear.
    setupWithProduct("icon_recipe", "alchemistFormula", 0);
    _isRecipe = true;
}

void RaffleIconView::setupWithPower(int32_t power, int32_t count)
{
    // The power number picks the icon directly; for example, 3 loads "power_icon3_big" and the
    // name comes from GameEnergy.
    setup(ImageService::load(platform::format("power_icon%d_big", {power})), count, GameEnergy::getEnergyName(power));
}

void RaffleIconView::setupWithRune(int32_t runeId, int32_t count)
{
    auto rune = GameInfo::shareInstance()->getGameRune(runeId);
    // If the rune is unknown, the title is empty and the colour is looked up for rarity 0. Either
    // way the text colour changes only when a colour comes back.
    setup(GameMonsterImage::getRuneImage(runeId), count, rune ? rune->getRuneName() : std::string());
    if (auto color = GameMonsterImage::getRarityColor(rune ? rune->rarity : 0)) _lblTitle->setTextColor(*color);
}

void RaffleIconView::setupWithMonsterCard(const std::shared_ptr<MonsterCard>& card, bool isGot)
{
    // A null card leaves the card unset and creates no star row.
    if (!card) return;
    auto monster = GameInfo::shareInstance()->getGameMonster(card->monsterId);
    setup(GameMonsterImage::getBoxImage(card->monsterId, 0), 0, monster ? monster->getMonsterName() : std::string());
    if (auto color = GameMonsterImage::getRarityColor(monster ? monster->rarity : 0)) _lblTitle->setTextColor(*color);
    // Monster cards swap in a different plate image. The frame is resized only if that image
    // loads; otherwise the plate keeps its earlier size.
    auto plate = ImageService::load("monster_card_item_bg");
    _monsterNameView->setImage(plate);
    if (plate) {
        // The size changes about the plate's untransformed origin.
        auto transform = _monsterNameView->transform();
        // The transform is cleared first so that the new size applies to untransformed geometry.
        // It is then restored, so the hidden plate keeps its 10-point drop.
        _monsterNameView->setTransform(platform::AffineTransform::identity());
        auto frame = _monsterNameView->frame();
        _monsterNameView->setFrame({frame.x(), frame.y(), plate->size().width, plate->size().height});
        _monsterNameView->setTransform(transform);
    }
    _lblTitle->setFont(UiEdition::font(11));
    auto titleFrame = _lblTitle->frame();
    // The title is moved up to y = -1 and uses a smaller 11-point font to fit the card plate.
    _lblTitle->setFrame({titleFrame.x(), -1, titleFrame.width(), titleFrame.height()});
    // _card must be set before checkPlayStarAnimal, which returns at once without it. With play
    // false, it creates the star row already filled, with no animation.
    _card = card;
    checkPlayStarAnimal(false, isGot);
}

void RaffleIconView::flip()
{
    flip(true);
}

void RaffleIconView::flip(bool silent)
{
    // _flipped is set before any animation, so touches that arrive during the turn, or after it,
    // do nothing.
    if (_flipped) return;
    _flipped = true;
    if (!silent) {
        // Only a non-silent flip (from touchesBegan) tells the delegate that the turn began.
        if (auto owner = delegate()) owner->onIconViewFlipBegan(this);
    }
    // A turn about the vertical axis: the back closes edge-on, then the face opens from it.
    auto self = std::static_pointer_cast<RaffleIconView>(shared_from_this());
    platform::AnimationTiming closing;
    closing.duration = kRaffleTurnSeconds / 2;
    closing.curve = platform::AnimationCurve::EaseIn;
    platform::View::animate(closing, [&] { _backView->setTransform(platform::AffineTransform::scale(kEdgeOn, 1)); },
                            [self, silent](bool) {
                                // The back is removed at the edge-on point, not hidden, so the
                                // face left behind is the only content from then on.
                                self->_backView->removeFromSuperview();
                                // The face starts edge-on where the back ended and then widens
                                // back to full size, which makes the two halves look like one
                                // turn.
                                self->_frontView->setTransform(platform::AffineTransform::scale(kEdgeOn, 1));
                                platform::AnimationTiming opening;
                                opening.duration = kRaffleTurnSeconds / 2;
                                opening.curve = platform::AnimationCurve::EaseOut;
                                platform::View::animate(
                                    opening, [&] { self->_frontView->setTransform(platform::AffineTransform::identity()); },
                                    [self, silent](bool) { self->showName(silent); });
                            });
}

void RaffleIconView::showName(bool silent)
{
    auto self = std::static_pointer_cast<RaffleIconView>(shared_from_this());
    platform::View::animate(
        kNameSeconds,
        [&] {
            _monsterNameView->setAlpha(1);
            _monsterNameView->setTransform(platform::AffineTransform::identity());
        },
        [self, silent](bool) { self->afterNameShown(silent); });
}

void RaffleIconView::afterNameShown(bool silent)
{
    // A silent flip behaves as if there were no delegate: the stars are redrawn or created without
    // animation, and no end event is sent.
    auto owner = silent ? nullptr : delegate();
    if (!owner) {
        checkPlayStarAnimal(false, false);
        return;
    }
    // The star animation is scheduled before the delegate hears about the end, so the stars begin
    // about 50 ms after the owner is told.
    checkPlayStarAnimal(true, true);
    owner->onIconViewFlipEnd(this);
}

void RaffleIconView::disableFlip()
{
    // _flipped is set without any animation, so later flip calls and touches return at once.
    _flipped = true;
    // The back is hidden here rather than removed as in flip; the face and plate below it show
    // straight away.
    _backView->setHidden(true);
    _monsterNameView->setAlpha(1);
    _monsterNameView->setTransform(platform::AffineTransform::identity());
    setUserInteractionEnabled(false);
}

void RaffleIconView::checkPlayStarAnimal(bool play, bool)
{
    if (!_card) return;
    const int maxStar = GameInfo::configInstance()->slotMaxStar;
    // The star count is capped at the slot maximum and never below 0. For example, with
    // slotMaxStar 5, star 7 shows 5, while star 3 shows getCardStar()'s value.
    const int stars = std::max(0, _card->star > maxStar ? maxStar : _card->getCardStar());
    auto self = std::static_pointer_cast<RaffleIconView>(shared_from_this());
    // The star animation runs on the main run loop 50 ms later, and it keeps the card alive until
    // it runs.
    auto scheduleStars = [self] { platform::RunLoop::main().after(kStarDelayMs, [self] { self->playSureStarAnimal(); }); };
    if (!_starView) {
        // The star row is created lazily, maxStar × 10 points square: 50 for 5 stars. It is
        // centred on the name plate, 17 points down.
        const float width = 10.0f * static_cast<float>(maxStar);
        _starView = StarView::initWithStar({(_monsterNameView->bounds().width() - width) / 2, 17, width, width}, stars, false, 9, 1);
        _monsterNameView->addSubview(_starView);
        if (play) scheduleStars();
        return;
    }
    // If the row already exists and no animation is wanted, it is just redrawn with the current
    // star count.
    if (!play) {
        _starView->resetStarView(stars);
        return;
    }
    scheduleStars();
}

void RaffleIconView::playSureStarAnimal()
{
    // The add-star animation plays only when the card shows at least one star.
    if (_starView && _card && _card->getCardStar() >= 1) _starView->playAddStarAnimal(_card->getCardStar());
}

void RaffleIconView::touchesBegan(const platform::TouchSet& touches, const platform::Event& event)
{
    // The flip starts before the base touch handling. It announces to the delegate, and after the
    // first touch it returns at once.
    flip(false);
    platform::View::touchesBegan(touches, event);
}
