/*
 * Builds the popup showing a ranked player's team. setupWith places a background with a close
 * button, and for each present monster displayMonster adds its card, master level badge and two
 * rune slots in one row. cardOf turns a ranked monster into the MonsterCard the card view expects.
 * showView and closeWithAnimal run the base popup's show or close and then animate the background,
 * which carries every subview.
 */
#include "screens/social/ranking/RankDetailView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "model/monster/MonsterCard.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRune.h"
#include "net/entities/BHMonster.h"
#include "net/entities/BHRank.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"
#include "screens/lab/badges/LevelView.h"
#include "screens/lab/monster/MonsterIconStartView.h"
#include "screens/social/SocialStyle.h"


namespace {
// One scale shared by the monster cards and the rune name plates and names.
constexpr float kCardScale = 0.85f;
// Letters whose colour is lighter than this (by its weighted channels) read on a dark plate.
constexpr float kLightLetters = 0.6f;

// A ranked player's team as the ranking list passes it: three monsters, the first with two runes.
std::shared_ptr<PopViewBase> rankedTeam()
{
    auto rank = std::make_shared<BHRank>();
    rank->rank = 1;
    const int32_t levels[] = {2, 1, 0};
    // Pointers to the three fields let one loop fill them: monster 1 gets level 2 and star 3, and
    // monster 3 gets level 0 and star 1.
    std::shared_ptr<BHMonster>* members[] = {&rank->monster1, &rank->monster2, &rank->monster3};
    for (int member = 0; member < 3; ++member) {
        auto monster = std::make_shared<BHMonster>();
        monster->monsterId = member + 1;
        monster->monsterLevel = levels[member];
        monster->monsterStar = 3 - member;
        *members[member] = monster;
    }
    // Only the first monster carries runes; the other two show empty slots.
    rank->monster1->rune1 = 13;
    rank->monster1->rune2 = 112;
    auto popup = PopViewBase::create<RankDetailView>();
    popup->setupWith(rank);
    return popup;
}
}  // namespace

// Hands rankedTeam to the popup registry macro as this class's maker.
POPUP_CLASS_REGISTER_WITH(RankDetailView, rankedTeam);

std::shared_ptr<MonsterCard> RankDetailView::cardOf(const BHMonster& monster)
{
    auto card = std::make_shared<MonsterCard>();
    card->monsterId = monster.monsterId;
    // A negative id gives 0, an id GameInfo does not know gives 2, and any other id gives 1.
    card->MonsterCardState = monster.monsterId < 0 ? 0 : !GameInfo::shareInstance()->getGameMonster(monster.monsterId) ? 2 : 1;
    card->monsterLevel = monster.monsterLevel;
    card->star = monster.monsterStar;
    card->isNew = false;
    return card;
}

void RankDetailView::setupWith(const std::shared_ptr<BHRank>& rank)
{
    _rank = rank;
    _root = SocialStyle::imageAt("rank_detail_bg", {0, 0});
    _root->setUserInteractionEnabled(true);
    _root->setCenter(bounds().center());
    auto owner = platform::Owner::of(shared_from_this());
    _root->addSubview(CreateButton::bgButton({_root->bounds().size.width - 35, 3, 26, 27}, owner,
                                             [this](platform::Control&) { closeWithAnimal(); }, "pop_btn_close", "", ""));
    addSubview(_root);
    // Without a rank the popup shows only its background and close button.
    if (!rank) return;
    int index = 0;
    // index counts only present monsters, so with monster2 missing, monster3 takes the second row.
    for (const auto& monster : {rank->monster1, rank->monster2, rank->monster3})
        if (monster) displayMonster(monster, index++);
}

void RankDetailView::displayMonster(const std::shared_ptr<BHMonster>& monster, int index)
{
    // Any index other than 1 or 2 falls back to the first row's y.
    float y = index == 1 || index == 2 ? kRowY[index] : kRowY[0];
    float side = platform::Device::current().isTablet() ? 174 : 96;
    auto card = MonsterIconStartView::initWithFront({32, y, side, side});
    card->setupWithMonsterCard(cardOf(*monster));
    // The badge shows only above level 1 with a master level of at least 1, at the card's top
    // right corner.
    if (monster->monsterLevel > 1 && monster->masterLevel >= 1)
        card->addSubview(LevelView::initWithData({side - 31, 2, 29, 29}, monster->masterLevel));
    card->setTransform(platform::AffineTransform::scale(kCardScale, kCardScale));
    _root->addSubview(card);
    _cards.push_back(card);
    // Slots sit 17 below the row's top, 80 apart.
    addRuneSlot(monster->rune1, {140, y + 17});
    addRuneSlot(monster->rune2, {220, y + 17});
}

void RankDetailView::addRuneSlot(int32_t runeId, platform::Point origin)
{
    auto slot = SocialStyle::imageAt("rune_item_bg", origin);
    // A runeId of 0 or less, or one GameInfo does not know, leaves the slot empty.
    if (auto rune = runeId > 0 ? GameInfo::shareInstance()->getGameRune(runeId) : nullptr) {
        auto image = SocialStyle::imageAt(platform::format("rune_%d", {rune->runeId}), {0, 0});
        image->setCenter(slot->bounds().center());
        slot->addSubview(image);
        // Read before the slot's 0.6 scale is applied, so the name is placed from the unscaled
        // frame.
        platform::Rect frame = slot->frame();
        // Starts 18 left of the slot, overlaps its bottom by 5, and is 86 wide.
        const platform::Rect nameFrame{frame.x() - 18, frame.maxY() - 5, 86, 15};
        // A rarity without a colour reads as white, whose weighted sum exceeds the threshold, so
        // it takes the dark plate.
        const platform::Color colour = GameMonsterImage::getRarityColor(rune->rarity).value_or(platform::Color::white());
        // The small name in its thin dark outline reads on a plate of its own: white under the deep
        // rarity colours, dark under the light ones.
        const bool lightLetters = 0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b > kLightLetters;
        // The weights sum to 1, so a grey with every channel equal to v scores exactly v, and any
        // grey above 0.6 gets the dark plate.
        auto plate = SocialStyle::imageAt(lightLetters ? "rune_name_plate_dark" : "rune_name_plate", {0, 0});
        plate->setCenter(nameFrame.center());
        plate->setTransform(platform::AffineTransform::scale(kCardScale, kCardScale));
        _root->addSubview(plate);
        auto name = std::make_shared<UIStrokeLabel>(nameFrame);
        name->setFont(UiEdition::font(12));
        name->setAdjustsFontSizeToFitWidth(true);
        name->setTextAlignment(platform::TextAlignment::Center);
        name->setTextColor(colour);
        name->setStrokeColor(platform::Color::rgb(73, 43, 29), 1);
        name->setText(rune->getRuneName());
        name->setTransform(platform::AffineTransform::scale(kCardScale, kCardScale));
        _root->addSubview(name);
    }
    slot->setTransform(platform::AffineTransform::scale(0.6f, 0.6f));
    _root->addSubview(slot);
}

void RankDetailView::showView()
{
    PopViewBase::showView();
    // Skipped if setupWith never ran.
    if (_root) AnimationHelper::showViewWithPopup(_root);
}

void RankDetailView::closeWithAnimal()
{
    PopViewBase::closeWithAnimal();
    // Copied so the animation keeps the background alive and finishes even if this view lets go of
    // it.
    auto root = _root;
    if (!root) return;
    platform::View::animate(0.2, [root] {
        root->setAlpha(0);
        root->setTransform(platform::AffineTransform::scale(0.6f, 0.6f));
    });
}
