/*
 * Builds and plays the reward popup. setupWithReward centres a 480-tall content view holding the
 * banner icon, then fills a hidden reward area top-down from a cursor y. The optional rows are the
 * experience counters, the item row, the energy row, and a monster card, rune or recipe; the OK
 * button starts hidden and disabled. showView drops the banner in, fades the reward area up,
 * counts the numbers up, fades in the OK button and enables it, then calls onShowAnimalEnd. A
 * BattleReward is wrapped in a BattleRewardBundle, and battleReward_ gives the battle-only values
 * (floors, attack, stars) to the rows that use them.
 */
#include "screens/mall/reward/RewardView.h"

#include "BaseFunction/SoundId.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "screens/mall/ImageViewAt.h"
#include "screens/mall/TutorialTap.h"
#include "screens/mall/reward/BattleRewardBundle.h"
#include "screens/mall/reward/RaffleIconView.h"
#include "screens/mall/reward/RewardAmountLabel.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRune.h"
#include "model/world/reward/GameReward.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"
#include "screens/lab/monster/MonsterIconStartView.h"
#include "screens/tower/quests/BattleTutorialView.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "model/world/reward/BaseReward.h"

// The preview reward has crystals, a potion and two energy kinds, so both the item row and the
// energy row are shown.
POPUP_CLASS_REGISTER_WITH(RewardView, [] {
    // A quest's reward with an item row and an energy row, so that their amounts are seen.
    auto reward = BaseReward::create();
    reward->setRewCrystal(5);
    reward->setRewPotion(1);
    reward->setRewPowers({10, 0, 10, 0, 0});
    auto popup = PopViewBase::create<RewardView>();
    popup->setupWithReward(std::static_pointer_cast<GameReward>(reward), ImageService::load("quest_clear"));
    return popup;
});

namespace {
constexpr float kContentHeight = 480;
constexpr float kCardWidth = 96;
constexpr float kCardHeight = 102;
const platform::Color kCounterColor = platform::Color::rgb(255, 255, 57);
// The least room left free at either side of a row of tiles.
constexpr float kRowMargin = 8;
constexpr float kRewardCardScale = 0.8f;
constexpr float kOkLeft = 118;
constexpr float kOkTop = 415;
// The least room between a card, rune or recipe and the OK button under it.
constexpr float kOkGap = 4;
constexpr float kRuneNameGap = 5;
constexpr float kRuneNameHeight = 15;

// Where an element that reaches `height` below its top stands: at the cursor, or higher where a
// bundle with every row would push it under the OK button (its stars or name would be hidden).
float clearOfOk(float y, float height)
{
    // For a scaled card, the reach is 102 × 1.8 / 2 = 91.8, so the lowest top is 415 - 4 - 91.8 =
    // 319.2: a cursor of 340 becomes 319.2, while 300 stays as it is.
    return std::min(y, kOkTop - kOkGap - height);
}

// A card scaled about its centre reaches this far below its frame's top.
constexpr float kScaledCardReach = kCardHeight * (1 + kRewardCardScale) / 2;

float cardLeft(float width)
{
    // Centres a card of the device's card width, 174 on a tablet and 96 otherwise; for example, a
    // 320-wide area gives a left edge of 112 on a phone.
    const float centredWidth = platform::Device::current().isTablet() ? 174 : kCardWidth;
    return (width - centredWidth) / 2;
}
}  // namespace

void RewardView::initUI()
{
    PopViewBase::initUI();
    // Touching outside does not close this popup, so the OK button is the only way out.
    // isLabAnimal stays false until counting starts, and doViewShow waits on it.
    _isTouchClose = false;
    isLabAnimal = false;
}

void RewardView::setupWithReward(const std::shared_ptr<GameReward>& reward, const platform::ImagePtr& icon)
{
    setupWithReward(reward, icon, 0);
}

void RewardView::setupWithReward(const std::shared_ptr<BattleReward>& reward, const platform::ImagePtr& icon, int32_t topOffset)
{
    // A battle reward is wrapped so that all rows can read it through the GameReward interface;
    // battleReward_ recovers the wrapped object.
    setupWithReward(std::make_shared<BattleRewardBundle>(reward), icon, topOffset);
}

void RewardView::setupWithReward(const std::shared_ptr<GameReward>& reward, const platform::ImagePtr& icon, int32_t topOffset)
{
    _reward = reward;
    auto* battleBundle = dynamic_cast<BattleRewardBundle*>(reward.get());
    // battleReward_ is non-null only for a battle bundle; the floor and attack counters and the
    // monster card's stars depend on it.
    battleReward_ = battleBundle ? battleBundle->battleReward() : nullptr;
    const float width = contentWidth();

    // The content block is centred vertically in the popup. A popup shorter than 480 gives a
    // negative top.
    _contentView = std::make_shared<platform::View>(platform::Rect{0, (bounds().height() - kContentHeight) / 2, width, kContentHeight});
    _iconView = std::make_shared<platform::View>(platform::Rect{0, 0, width, kContentHeight});
    _iconBgView = imageViewAt("quest_clear_bg", 13, -13);
    _iconView->addSubview(_iconBgView);
    _iconImgView = std::make_shared<platform::ImageView>(icon);
    auto iconSize = _iconImgView->bounds().size;
    _iconImgView->setFrame({(width - iconSize.width) / 2, 46, iconSize.width, iconSize.height});
    _iconView->addSubview(_iconImgView);
    _contentView->addSubview(_iconView);

    _rewardView = std::make_shared<platform::View>(platform::Rect{0, 0, width, kContentHeight});
    // The reward area starts invisible; showRewardArea fades it in after the banner has settled.
    _rewardView->setAlpha(0);

    // The cursor starts 227 points below the content top, moved by the caller's offset; the
    // experience line takes 25 points when there is experience.
    float y = static_cast<float>(topOffset) + 227;
    if (reward->rewExp() >= 1) {
        initExpInfo(reward, static_cast<int32_t>(y));
        y += 25;
    }
    // The item and energy rows move the cursor by reference. The card, rune and recipe take it by
    // value, so each of them is placed at the same cursor and nothing after them moves.
    buildItemRow(y);
    buildEnergyRow(y);
    buildMonsterCard(y);
    buildRune(y);
    buildRecipe(y);
    _contentView->addSubview(_rewardView);

    std::weak_ptr<RewardView> weak = std::static_pointer_cast<RewardView>(shared_from_this());
    // The button's callback holds only a weak pointer, so the button does not keep the popup
    // alive; a click after the popup is gone does nothing.
    _btnOK = CreateButton::popButton({kOkLeft, kOkTop}, platform::Owner::of(weak), [weak](platform::Control& sender) {
        if (auto self = weak.lock()) self->btnOKClick(&sender);
    }, GameBase::getLocalString("btnSureText"));
    // The button stays invisible and ignores touches until startCounting's animation has finished.
    _btnOK->setAlpha(0);
    _btnOK->setUserInteractionEnabled(false);
    _contentView->addSubview(_btnOK);
    addSubview(_contentView);
}

void RewardView::buildItemRow(float& y)
{
    struct Tile {
        int32_t value;
        const char* image;
        float imageTop;
    };
    // The tiles are laid out in this fixed order; the chip picture sits 10 points lower than the
    // others.
    const std::vector<Tile> tiles = {
        {_reward->rewCrystal(), "product1", 0},           {_reward->rewChip(), "energy_7", 10},
        {_reward->rewPotion(), "product2", 0},            {_reward->rewRebornPotion(), "product5", 0},
        {_reward->rewGroupPotion(), "product6", 0},       {_reward->rewInvinciblePotion(), "product13", 0},
        {_reward->rewDust(), "product16", 0},             {_reward->rewSoul(), "product15", 0},
        {_reward->rewKey(), "endless_key", 0},
    };
    auto row = std::make_shared<platform::View>();
    float x = 0;
    for (const auto& tile : tiles) {
        // Rewards below 1 get no tile. Tiles after the first have a 10-point gap before them, and
        // each label starts right after its picture, 14 points down.
        if (tile.value < 1) continue;
        if (x > 0) x += 10;
        auto image = imageViewAt(tile.image, x, tile.imageTop);
        row->addSubview(image);
        x += image->bounds().width();
        auto label = makeRewardAmountLabel(tile.value, {x, 14});
        row->addSubview(label);
        x += label->bounds().width();
    }
    // With no positive rewards, no row is added and the cursor does not move.
    if (row->subviews().empty()) return;
    // The row is centred by its total width; it is 45 points tall and moves the cursor by 45.
    placeRow(row, x, y, 45);
    y += 45;
}

void RewardView::placeRow(const std::shared_ptr<platform::View>& row, float width, float y, float height)
{
    // For example, if the content is 320 wide, the room is 304. A 380-wide row is scaled by 304 /
    // 380 = 0.8; a 200-wide row keeps its size and sits at x = 60.
    row->setFrame({(contentWidth() - width) / 2, y, width, height});
    // Many tiles with wide figures can outgrow the screen: such a row shrinks to fit instead of being cut.
    const float room = contentWidth() - 2 * kRowMargin;
    if (width > room) row->setTransform(platform::AffineTransform::scale(room / width, room / width));
    _rewardView->addSubview(row);
}

void RewardView::buildEnergyRow(float& y)
{
    const auto& powers = _reward->rewPowers();
    // Energy is shown only when exactly five amounts are given. The amount at index i uses the
    // icon "power_icon<i+1>_big", so {10, 0, 10, 0, 0} shows icons 1 and 3.
    if (powers.size() != 5) return;
    auto row = std::make_shared<platform::View>();
    float x = 0;
    for (size_t index = 0; index < powers.size(); ++index) {
        if (powers[index] < 1) continue;
        if (x > 0) x += 10;
        auto image = imageViewAt(platform::format("power_icon%d_big", {static_cast<int>(index) + 1}), x, 0);
        row->addSubview(image);
        x += image->bounds().width();
        // Each energy label starts 3 points back over the end of its icon, and the cursor follows
        // that overlap.
        auto label = makeRewardAmountLabel(powers[index], {x - 3, 5});
        row->addSubview(label);
        x = x - 3 + label->bounds().width();
    }
    // The row is placed 2 points below the cursor but moves it by 35. Five amounts with none
    // positive still add an empty, zero-width row and move the cursor.
    placeRow(row, x, y + 2, 20);
    y += 35;
}

void RewardView::buildMonsterCard(float y)
{
    if (_reward->rewMonsterCard() < 1) return;
    // The card frame is pulled up when needed, so the scaled card's stars stay clear of the OK
    // button.
    monsterIcon = MonsterIconStartView::initWithFront({cardLeft(contentWidth()), clearOfOk(y, kScaledCardReach), kCardWidth, kCardHeight});
    // The star row holds back the stars just won, two for a doubled bundle.
    auto starsOf = battleReward_;
    if (!starsOf && _reward->isDouble()) {
        starsOf = std::make_shared<BattleReward>();
        starsOf->isDouble = true;
    }
    monsterIcon->setBattleReward(starsOf);
    // The card is looked up by the rewarded id in the player's data and set up as already
    // obtained.
    monsterIcon->setupWithMonsterCard(GameData::shareInstance()->getMonsterCard(_reward->rewMonsterCard()), true);
    // The card is scaled to 0.8 after setup; kScaledCardReach in clearOfOk assumes this scale.
    monsterIcon->setTransform(platform::AffineTransform::scale(kRewardCardScale, kRewardCardScale));
    _rewardView->addSubview(monsterIcon);
}

void RewardView::buildRune(float y)
{
    if (_reward->rewRune() < 1) return;
    auto rune = GameInfo::shareInstance()->getGameRune(_reward->rewRune());
    const float width = contentWidth();
    auto background = imageViewAt("rune_item_bg", 0, 0);
    const auto backgroundSize = background->bounds().size;
    // The rune block is raised as one unit (background, 5-point gap, 15-point name) so that its
    // name stays above the OK button.
    y = clearOfOk(y, backgroundSize.height + kRuneNameGap + kRuneNameHeight);
    // If the rune is not in the static data, the picture is still loaded from the rewarded id.
    auto picture = std::make_shared<platform::ImageView>(GameMonsterImage::getRuneImage(rune ? rune->runeId : _reward->rewRune()));
    picture->setCenter({backgroundSize.width / 2, backgroundSize.height / 2});
    background->addSubview(picture);

    float groupWidth = backgroundSize.width;
    // A doubled bundle puts "+2" 2 points to the right of the background with their bottoms
    // aligned, and the whole group is centred rather than the background alone.
    if (_reward->isDouble()) {
        auto twice = makeRewardAmountLabel(2, {0, 0});
        const auto labelSize = twice->bounds().size;
        groupWidth = backgroundSize.width + labelSize.width + 2;
        twice->setFrame({(width - groupWidth) / 2 + backgroundSize.width + 2, y + backgroundSize.height - labelSize.height,
                         labelSize.width, labelSize.height});
        _rewardView->addSubview(twice);
    }
    background->setFrame({(width - groupWidth) / 2, y, backgroundSize.width, backgroundSize.height});

    // The name is 150 points wide, centred, and placed 5 points below the background; an unknown
    // rune gets an empty name.
    auto name = std::make_shared<UIStrokeLabel>(platform::Rect{(width - 150) / 2, y + backgroundSize.height + kRuneNameGap, 150, kRuneNameHeight});
    name->setFont(UiEdition::font(13));
    if (auto color = GameMonsterImage::getRarityColor(rune ? rune->rarity : 0)) name->setTextColor(*color);
    name->setTextAlignment(platform::TextAlignment::Center);
    name->setText(rune ? rune->getRuneName() : std::string());
    name->setStrokeColor(platform::Color::black(), 1);
    _rewardView->addSubview(name);
    // The background is added last, so it and the rune picture draw above the name and the "+2"
    // label.
    _rewardView->addSubview(background);
}

void RewardView::buildRecipe(float y)
{
    if (!_reward->recipeIdentifier()) return;
    // The recipe is shown as an already turned card, so it cannot be flipped and shows its name
    // plate at once.
    auto card = RaffleIconView::raffleIconView();
    card->setFrame({cardLeft(contentWidth()), clearOfOk(y, kScaledCardReach), kCardWidth, kCardHeight});
    card->disableFlip();
    card->setupWithRecipe();
    card->setTransform(platform::AffineTransform::scale(kRewardCardScale, kRewardCardScale));
    _rewardView->addSubview(card);
}

std::shared_ptr<NumberAnimalLabel> RewardView::createNumberAnimalLabel(platform::Rect frame, int32_t number, const std::string& format,
                                                                       const std::string& text, float fontSize)
{
    // The label is built to count up to number with format. Its first text is set here, and
    // updateToCurrentNumber later runs the count.
    auto label = NumberAnimalLabel::initWithFormat(frame, number, format);
    label->setText(text);
    label->setFont(UiEdition::font(fontSize, fontSize - 1));
    label->setTextColor(kCounterColor);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setStrokeColor(platform::Color::black(), 1);
    return label;
}

void RewardView::initExpInfo(const std::shared_ptr<GameReward>& reward, int32_t topY)
{
    const auto expFormat = GameBase::getLocalString("expFormatStr");
    const auto floorFormat = GameBase::getLocalString("floorFormatStr");
    const auto attackFormat = GameBase::getLocalString("attackFormatStr");
    rewExp = reward->rewExp();
    const float areaWidth = _rewardView->bounds().width();
    const float y = static_cast<float>(topY);
    // Floor and attack counters appear only for a battle reward with attack value 1 or more;
    // otherwise there is a single experience line.
    if (battleReward_ && battleReward_->rewAttackValue >= 1) {
        jumpFloor = battleReward_->jumpFloor;
        attackValue = battleReward_->rewAttackValue;
        const auto font = UiEdition::font(15);
        const auto expSize = TextMeasure::getTextSizeWithStroke(platform::format(expFormat, {rewExp}), font);
        const auto floorSize = TextMeasure::getTextSizeWithStroke(platform::format(floorFormat, {jumpFloor}), font);
        const auto attackSize = TextMeasure::getTextSizeWithStroke(platform::format(attackFormat, {attackValue}), font);
        // The three labels are centred as a group, each 5 points wider than its text. For example,
        // widths 60, 50 and 70 in a 320 area give a total of 195, so x0 = 62, x1 = 127 and x2 =
        // 182.
        const float x0 = std::trunc((areaWidth - std::trunc(expSize.width + floorSize.width + attackSize.width + 15)) / 2);
        const float x1 = std::trunc(x0 + expSize.width + 5);
        const float x2 = std::trunc(x1 + floorSize.width + 5);
        // Each counter first shows its format with 1, then counts up to its real value when
        // counting starts.
        lblExp = createNumberAnimalLabel({x0, y, expSize.width + 5, expSize.height}, rewExp, expFormat,
                                         platform::format(expFormat, {1}), 15);
        lblFloor = createNumberAnimalLabel({x1, y, floorSize.width + 5, floorSize.height}, jumpFloor, floorFormat,
                                           platform::format(floorFormat, {1}), 15);
        lblAttack = createNumberAnimalLabel({x2, y, attackSize.width + 5, attackSize.height}, attackValue, attackFormat,
                                            platform::format(attackFormat, {1}), 15);
        _rewardView->addSubview(lblExp);
        _rewardView->addSubview(lblFloor);
        _rewardView->addSubview(lblAttack);
        return;
    }
    // The single experience line spans the full width and is centred, with its height measured
    // from the 17-point text.
    const auto height = TextMeasure::getTextSizeWithStroke(platform::format(expFormat, {1}), UiEdition::font(17)).height;
    lblExp = createNumberAnimalLabel({0, y, areaWidth, height}, rewExp, expFormat, platform::format(expFormat, {1}), 17);
    _rewardView->addSubview(lblExp);
}

void RewardView::showView()
{
    PopViewBase::showView();
    runEntryAnimation();
}

void RewardView::runEntryAnimation()
{
    // Without setupWithReward there is no banner, so there is nothing to animate.
    if (!_iconView) return;
    auto self = std::static_pointer_cast<RewardView>(shared_from_this());
    // The banner starts 200 points low, rises over 0.25 s to 10 points above its place, then
    // settles over 0.2 s, and only then does the reward area appear.
    _iconView->setTransform(platform::AffineTransform::translation(0, 200));
    platform::AnimationTiming drop;
    drop.duration = 0.25;
    drop.curve = platform::AnimationCurve::EaseOut;
    platform::View::animate(drop, [&] { _iconView->setTransform(platform::AffineTransform::translation(0, -10)); }, [self](bool) {
        platform::View::animate(0.2, [&] { self->_iconView->setTransform(platform::AffineTransform::identity()); },
                                [self](bool) { self->showRewardArea(); });
    });
    // The glow behind the banner fades to 0.6 and back every 0.5 s, forever, independent of the
    // drop.
    platform::AnimationTiming pulse;
    pulse.duration = 0.5;
    pulse.autoreverses = true;
    pulse.repeatCount = platform::kRepeatForever;
    platform::View::animate(pulse, [&] { _iconBgView->setAlpha(0.6f); });
}

void RewardView::showRewardArea()
{
    auto self = std::static_pointer_cast<RewardView>(shared_from_this());
    // The reward area rises 30 points while fading in over 0.5 s; the counters start only after
    // that.
    _rewardView->setTransform(platform::AffineTransform::translation(0, 30));
    platform::View::animate(
        0.5,
        [&] {
            _rewardView->setAlpha(1);
            _rewardView->setTransform(platform::AffineTransform::identity());
        },
        [self](bool) { self->startCounting(); });
}

void RewardView::startCounting()
{
    // From here on, doViewShow may write the final values into the counters.
    isLabAnimal = true;
    // Only counters that were created and have a value of 1 or more run; the others keep their
    // first text.
    for (const auto& [label, value] : {std::pair{lblExp, rewExp}, std::pair{lblFloor, jumpFloor}, std::pair{lblAttack, attackValue}})
        if (label && value >= 1) label->updateToCurrentNumber();
    auto self = std::static_pointer_cast<RewardView>(shared_from_this());
    // The OK button fades in over 0.5 s. Afterwards a recipe reward shows the new-recipe tip, the
    // button starts taking touches, and onShowAnimalEnd runs.
    platform::View::animate(0.5, [&] { doButtonAnimal(); }, [self](bool) {
        if (self->_reward && self->_reward->recipeIdentifier())
            BattleTutorialView::showTip({}, GameBase::getLocalString("newRecipeLearned"));
        if (self->_btnOK) self->_btnOK->setUserInteractionEnabled(true);
        self->onShowAnimalEnd();
    });
}

void RewardView::doButtonAnimal()
{
    if (_btnOK) _btnOK->setAlpha(1);
}

void RewardView::btnOKClick(platform::View*)
{
    auto self = shared_from_this();
    // The click sound and the closing animation run through tutorialTap, which is given the
    // popup's shared pointer.
    tutorialTap(self, [this] {
        SoundEngine::shareInstance()->playSound(SoundId::kClick);
        closeWithAnimal();
    });
}

void RewardView::doViewShow()
{
    // Before counting begins this does nothing. After it, each counter with a positive value gets
    // its final text; for example, rewExp 120 is written through expFormatStr with 120.
    if (!isLabAnimal) return;
    if (lblExp && rewExp >= 1) lblExp->setText(platform::format(GameBase::getLocalString("expFormatStr"), {rewExp}));
    if (lblFloor && jumpFloor >= 1) lblFloor->setText(platform::format(GameBase::getLocalString("floorFormatStr"), {jumpFloor}));
    if (lblAttack && attackValue >= 1)
        lblAttack->setText(platform::format(GameBase::getLocalString("attackFormatStr"), {attackValue}));
}
