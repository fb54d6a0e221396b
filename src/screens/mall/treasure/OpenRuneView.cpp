/*
 * Opens a bought rune treasure on the shared chest-opening stage. setup stores the drawn runes and
 * product, resets its counters and rebuilds the scene. For up to three runes, makeCardHolder
 * builds a face-down card for each and makes this popup the card's flip delegate. After the last
 * flip the button row is shown. Buying again draws through the market and calls setup with the new
 * runes.
 */
#include "screens/mall/treasure/OpenRuneView.h"

#include "BaseFunction/SoundId.h"
#include "screens/mall/reward/IconBackLight.h"
#include "screens/mall/reward/RaffleIconView.h"

#include "BaseFunction/SoundEngine.h"
#include "model/static/GameRune.h"
#include "model/world/market/GameMarket.h"
#include "BaseFunction/BaseView/PopupClassRegistry.h"

// Registered with no runes and no product, so the opening shows only the chest.
POPUP_CLASS_REGISTER_WITH(OpenRuneView, [] {
    auto popup = PopViewBase::create<OpenRuneView>();
    popup->setup({}, nullptr);
    return popup;
});

void OpenRuneView::initUI()
{
    TreasureOpeningView::initUI();
    // Reset after the base setup, so no flip is counted before the first card is built.
    _flipCount = 0;
}

void OpenRuneView::setup(std::vector<std::shared_ptr<GameRune>> runes, std::shared_ptr<GameProduct> product)
{
    _runes = std::move(runes);
    _product = std::move(product);
    // Both the counter and the icon list are cleared before the rebuild, because makeCardHolder
    // appends to the list and the flip count is compared with its size.
    _flipCount = 0;
    runeIconViews_.clear();
    buildScene();
}

std::vector<std::shared_ptr<GameBase>> OpenRuneView::openedItems() const
{
    // The runes, upcast to the base type the shared stage lists.
    return {_runes.begin(), _runes.end()};
}

std::shared_ptr<platform::View> OpenRuneView::makeCardHolder(size_t index, std::shared_ptr<IconBackLight>& backLight)
{
    const float side = RaffleIconView::cardSize();
    // A square of the card's size, centred across the popup at y 200; the spread animation later
    // moves it to its spot.
    auto holder = std::make_shared<platform::View>(platform::Rect{(bounds().width() - side) / 2, 200, side, side});
    // An empty rune slot gets rarity 0 and, below, rune id 0.
    backLight = IconBackLight::initWithRarity(_runes[index] ? _runes[index]->rarity : 0);
    backLight->setCenter({side / 2, side / 2});
    holder->addSubview(backLight);
    auto card = RaffleIconView::raffleIconView();
    // Flip events of the card come back to this popup.
    card->setDelegate(std::static_pointer_cast<OpenRuneView>(shared_from_this()));
    card->setupWithRune(_runes[index] ? _runes[index]->runeId : 0, 0);
    holder->addSubview(card);
    runeIconViews_.push_back(card);
    return holder;
}

void OpenRuneView::onIconViewFlipBegan(RaffleIconView*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
}

void OpenRuneView::onIconViewFlipEnd(RaffleIconView*)
{
    ++_flipCount;
    // Each finished flip counts; only when the count reaches the number of cards does the row
    // appear. The counter then restarts, so three flips show it once.
    if (_flipCount < static_cast<int>(runeIconViews_.size())) return;
    onFlippedAll();
    _flipCount = 0;
}

void OpenRuneView::onFlippedAll()
{
    showButtonContainer();
}

bool OpenRuneView::allCardsTurned() const
{
    // Nothing to turn; otherwise the third turn shows the row.
    return _runes.empty();
}

std::optional<std::vector<std::shared_ptr<GameRune>>> OpenRuneView::buyTreasure(int count)
{
    auto market = GameMarket::shareInstance();
    // A single draw returns the market's result unchanged, including an empty optional.
    if (count == 1) return market->buyRuneTreasure(_product);
    std::vector<std::shared_ptr<GameRune>> runes;
    // Failed draws are skipped, so the list may be shorter than count; the multi-draw result is
    // never empty-optional.
    for (int draw = 0; draw < count; ++draw)
        if (const auto drawn = market->buyRuneTreasure(_product)) runes.insert(runes.end(), drawn->begin(), drawn->end());
    return runes;
}

void OpenRuneView::buyAgain(int count)
{
    // A failed buy rebuilds the scene with no runes: just the chest, and the row as soon as the
    // spread ends.
    setup(buyTreasure(count).value_or(std::vector<std::shared_ptr<GameRune>>{}), _product);
}
