/*
 * Opens a bought monster treasure on the shared chest-opening stage. setup stores the chest kind,
 * cards and product and rebuilds the scene. It then listens for the card-switch notification while
 * the popup lives. For up to three cards, makeCardHolder builds a face-down icon, a rarity back
 * light and a hidden new mark. When a card turns, onMonsterCardSwitched reveals marks on face-up
 * new cards and asks the stage whether the button row can appear. Larger draws go straight to the
 * result grid, whose cells show the cards face up.
 */
#include "screens/mall/treasure/OpenTreasureView.h"

#include "screens/mall/reward/IconBackLight.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/monster/MonsterCard.h"
#include "model/world/market/GameMarket.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Device.h"
#include "screens/lab/monster/MonsterIconStartView.h"
#include "BaseFunction/BaseView/PopupClassRegistry.h"

// Registered as a normal chest with no cards and no product.
POPUP_CLASS_REGISTER_WITH(OpenTreasureView, [] {
    auto popup = PopViewBase::create<OpenTreasureView>();
    popup->setup(false, {}, nullptr);
    return popup;
});

namespace {
// Holder size of each card on the stage; the back light is centred on it.
constexpr float kHolderWidth = 96;
constexpr float kHolderHeight = 102;
}  // namespace

void OpenTreasureView::setup(bool isGoldTreasure, std::vector<std::shared_ptr<MonsterCard>> monsterCards,
                             std::shared_ptr<GameProduct> product)
{
    _isGoldTreasure = isGoldTreasure;
    _cards = std::move(monsterCards);
    _product = std::move(product);
    // Cleared before the rebuild, because makeCardHolder appends to both lists and the index of an
    // icon must match the index of its mark and card.
    monsterIconViews_.clear();
    imgNews_.clear();
    buildScene();
    std::weak_ptr<OpenTreasureView> weak = std::static_pointer_cast<OpenTreasureView>(shared_from_this());
    // A weak capture keeps the observer from holding the popup alive. A retry removes the popup's
    // observers before setup runs again, so the observer is not registered twice.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak), "MonsterCardSwitched",
                                                              [weak](const platform::Notification&) {
                                                                  if (auto self = weak.lock()) self->onMonsterCardSwitched();
                                                              });
}

std::vector<std::shared_ptr<GameBase>> OpenTreasureView::openedItems() const
{
    return {_cards.begin(), _cards.end()};
}

std::shared_ptr<platform::View> OpenTreasureView::makeCardHolder(size_t index, std::shared_ptr<IconBackLight>& backLight)
{
    const float width = bounds().width();
    // The tablet stage keeps the holders' size and starts them from a wider card's column.
    const float left = platform::Device::current().isTablet() ? (width - 174) / 2 : (width - kHolderWidth) / 2;
    auto holder = std::make_shared<platform::View>(platform::Rect{left, 200, kHolderWidth, kHolderHeight});
    backLight = IconBackLight::initWithCard(_cards[index]);
    backLight->setCenter({kHolderWidth / 2, kHolderHeight / 2});
    holder->addSubview(backLight);
    // The icon starts showing its back; turning it triggers the card-switch notification handled
    // below.
    auto icon = MonsterIconStartView::initWithBack({0, 0, kHolderWidth, kHolderHeight});
    icon->setupWithMonsterCard(_cards[index], true);
    holder->addSubview(icon);
    monsterIconViews_.push_back(icon);
    auto mark = std::make_shared<platform::ImageView>(ImageService::load("tower_monster_new"));
    const auto size = mark->bounds().size;
    // Top-right corner of the holder, 2 points in from each edge.
    mark->setFrame({kHolderWidth - size.width - 2, 2, size.width, size.height});
    mark->setHidden(true);
    holder->addSubview(mark);
    imgNews_.push_back(mark);
    return holder;
}

void OpenTreasureView::onMonsterCardSwitched()
{
    for (size_t index = 0; index < monsterIconViews_.size(); ++index)
        if (!monsterIconViews_[index]->isBackMode()) showNew(*imgNews_[index], index);
    checkAllTurned();
}

bool OpenTreasureView::allCardsTurned() const
{
    // More than three cards use the result grid, whose row is added by the grid itself, never
    // through this check.
    if (_cards.size() > 3) return false;
    for (const auto& icon : monsterIconViews_)
        if (icon->isBackMode()) return false;
    return true;
}

void OpenTreasureView::showNew(platform::ImageView& mark, size_t index)
{
    // The mark is shown only for a card whose star is 0, and only once; an index with no card is
    // ignored.
    if (index >= _cards.size() || _cards[index]->star != 0 || !mark.isHidden()) return;
    mark.setHidden(false);
    // Pops in from 1.2 times its size and fully transparent to normal size and opaque over 0.3
    // seconds.
    mark.setTransform(platform::AffineTransform::scale(1.2f, 1.2f));
    mark.setAlpha(0);
    platform::View::animate(0.3, [&] {
        mark.setTransform(platform::AffineTransform::identity());
        mark.setAlpha(1);
    });
}

std::optional<std::vector<std::shared_ptr<MonsterCard>>> OpenTreasureView::buyTreasure(int count)
{
    auto market = GameMarket::shareInstance();
    // A single draw is returned as the market gave it, without copies.
    if (count == 1) return market->buyTreasure(_product);
    std::vector<std::shared_ptr<MonsterCard>> cards;
    for (int draw = 0; draw < count; ++draw) {
        const auto drawn = market->buyTreasure(_product);
        if (!drawn) continue;
        for (const auto& card : *drawn) {
            // Each card is copied field by field as the draw returned it. The list then holds its
            // own objects, unaffected by later changes to the market's cards.
            auto copy = MonsterCard::create();
            copy->monsterId = card->monsterId;
            copy->MonsterCardState = card->MonsterCardState;
            copy->monsterLevel = card->monsterLevel;
            copy->star = card->star;
            copy->isNew = card->isNew;
            cards.push_back(copy);
        }
    }
    return cards;
}

void OpenTreasureView::buyAgain(int count)
{
    setup(_isGoldTreasure, buyTreasure(count).value_or(std::vector<std::shared_ptr<MonsterCard>>{}), _product);
}

std::optional<float> OpenTreasureView::retryTitleSize(int tag) const
{
    // Only the buy-ten title in the English build drops to 12 points; every other retry title uses
    // 14.
    return tag == kBuyTenTag && UiEdition::isEnVersion() ? 12.f : 14.f;
}

void OpenTreasureView::onInfoViewClosed()
{
    // Closing the info view closes this popup too.
    closeWithAnimal();
}

void OpenTreasureView::btnCloseClick(platform::View* sender)
{
    // The tutorial follows this close whether or not the player is new.
    auto self = shared_from_this();
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post("NotifyHideToturialArrow", self);
    TreasureOpeningView::btnCloseClick(sender);
    center.post("NotifyToturialNext", self);
}
