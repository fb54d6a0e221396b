/*
 * Tests the mall's product cell and own-items strip on their own, placed straight in the window.
 * Cells are filled with products made by the market from a chosen type, count, base count, kind of
 * cash, price and optional cut-off text, then read back through their labels, ribbon, icon and buy
 * button. The strip is built with flags for which items it shows, and each item is found through
 * the icon and count tags that OwnItemControl numbers by position. The strip's counts are changed
 * through the player data to check that the labels follow them.
 */
#include "MallTest.h"

#include "screens/mall/market/OwnItemControl.h"
#include "screens/mall/market/ProductInfoPopView.h"
#include "screens/mall/market/ProductView.h"

#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "model/GameBase.h"
#include "model/world/market/GameMarket.h"
#include "platform/ui/ImageView.h"

#include <gtest/gtest.h>

namespace {

// Records each cell that reports a tap, in order.
class TapListener : public ProductViewDelegate {
public:
    void onClick(ProductView* view) override { taps.push_back(view); }
    std::vector<ProductView*> taps;
};

class MarketViewsTest : public MallTest {
protected:
    std::shared_ptr<GameProduct> product(int64_t type, int32_t count, int32_t originalCount, int64_t cash, float price,
                                         std::optional<std::string> cutOff = std::nullopt)
    {
        auto made = GameMarket::shareInstance()->createProduct(type, price, count, cash, std::move(cutOff), "");
        // The base count is set after creation because createProduct takes no such argument. A
        // base count below count is what the cell shows as struck through.
        made->originalCount = originalCount;
        return made;
    }
    std::shared_ptr<ProductView> placedCell()
    {
        auto cell = std::make_shared<ProductView>(platform::Rect{10, 100, 100, 122});
        app->window().addSubview(cell);
        return cell;
    }
    static std::string priceText(ProductView& cell)
    {
        auto* pop = dynamic_cast<PopButton*>(cell.buyButton().get());
        // Empty when the buy button is not a PopButton or has no text.
        return pop ? pop->getButtonText().value_or("") : "";
    }
    std::shared_ptr<OwnItemControl> strip(std::function<void(OwnItemControl&)> setup)
    {
        auto made = std::make_shared<OwnItemControl>(platform::Rect{0, 50, 320, 44});
        setup(*made);
        app->window().addSubview(made);
        return made;
    }
    static float itemX(OwnItemControl& control, const std::string& property)
    {
        const auto& tags = OwnItemControl::tags();
        // The index of the property in tags() gives the tag offset. Returns the x of the icon's
        // holder, or -1 when no view carries the tag.
        const int position = static_cast<int>(std::find(tags.begin(), tags.end(), property) - tags.begin());
        auto* icon = control.viewWithTag(OwnItemControl::kIconTag + position);
        return icon ? icon->superview()->frame().x() : -1;
    }
};

TEST_F(MarketViewsTest, APackShowsItsBonusStruckBaseCountAndStorePrice)
{
    auto cell = placedCell();
    // A crystal pack of 40 with a base of 20, paid with money, shows " x40", the struck-out " x20"
    // and the ribbon with its text.
    cell->setupWithProduct(product(GameProduct::typeCrystal, 40, 20, GameProduct::cashMoney, 12, GameBase::getLocalString("firstPurchase")));
    EXPECT_EQ(cell->countLabel()->text(), " x40");
    EXPECT_FALSE(cell->originalCountLabel()->isHidden());
    EXPECT_EQ(cell->originalCountLabel()->text(), " x20");
    EXPECT_FALSE(cell->cutoffRibbon()->isHidden());
    EXPECT_EQ(cell->cutoffLabel()->text(), GameBase::getLocalString("firstPurchase"));
    EXPECT_FALSE(priceText(*cell).empty());
    EXPECT_NE(priceText(*cell), "10");
    auto storeButton = cell->buyButton();

    // Reused for a crystal product: the store button hides, the crystal button shows its cost.
    cell->setupWithProduct(product(GameProduct::typePotion, 1, 1, GameProduct::cashCrystal, 3));
    EXPECT_TRUE(storeButton->isHidden());
    EXPECT_NE(cell->buyButton(), storeButton);
    EXPECT_EQ(priceText(*cell), "3");
    EXPECT_TRUE(cell->originalCountLabel()->isHidden());
    EXPECT_TRUE(cell->cutoffRibbon()->isHidden());
    // Switching back to a money product shows the same store button again instead of making a new
    // one.
    cell->setupWithProduct(product(GameProduct::typeCrystal, 20, 20, GameProduct::cashMoney, 12));
    EXPECT_EQ(cell->buyButton(), storeButton);
    EXPECT_FALSE(storeButton->isHidden());
}

TEST_F(MarketViewsTest, IconsAreCentredWithTheirCountAndEnergiesSitLower)
{
    auto cell = placedCell();
    cell->setupWithProduct(product(GameProduct::typePotion, 0, 0, GameProduct::cashCrystal, 1));
    EXPECT_TRUE(cell->countLabel()->isHidden());
    const float iconWidth = cell->icon()->frame().width();
    const float cellWidth = ImageService::load("product_bg")->size().width;
    // The icon is centred as if it were 5 narrower. For example, a 100-wide cell and a 40-wide
    // icon give x = (100 − 35) / 2 = 32.5.
    EXPECT_FLOAT_EQ(cell->icon()->frame().x(), (cellWidth - (iconWidth - 5)) / 2);
    EXPECT_FLOAT_EQ(cell->icon()->frame().y(), 28);
    cell->setupWithProduct(product(9, 20, 20, GameProduct::cashCrystal, 5));
    // Type 9 sits at y 34 instead of 28, and its count label starts 5 left of the icon's right
    // edge.
    EXPECT_FLOAT_EQ(cell->icon()->frame().y(), 34);
    EXPECT_FLOAT_EQ(cell->countLabel()->frame().x(), cell->icon()->frame().maxX() - 5);
}

TEST_F(MarketViewsTest, ALongBonusWidensTheRibbon)
{
    auto cell = placedCell();
    // The short "+1" fixes the image's own ribbon width and the label width, to compare against.
    cell->setupWithProduct(product(GameProduct::typePotion, 6, 6, GameProduct::cashCrystal, 5, "+1"));
    const float imageWidth = cell->cutoffRibbon()->frame().width();
    const float textWidth = cell->cutoffLabel()->bounds().width();
    const std::string longer = "a much longer bonus text";
    cell->setupWithProduct(product(GameProduct::typePotion, 6, 6, GameProduct::cashCrystal, 5, longer));
    EXPECT_GT(cell->cutoffRibbon()->frame().width(), imageWidth);
    // The text widens with its ribbon and shows whole, inside it.
    EXPECT_GE(cell->cutoffLabel()->bounds().width(), TextMeasure::getTextSize(longer, cell->cutoffLabel()->font()).width);
    EXPECT_LE(cell->cutoffLabel()->center().x + cell->cutoffLabel()->bounds().width() / 2, cell->cutoffRibbon()->frame().width());
    cell->setupWithProduct(product(GameProduct::typePotion, 6, 6, GameProduct::cashCrystal, 5, "+3"));
    // A short text after a long one brings the ribbon and label back to their first widths, so the
    // widening does not carry over when a cell is reused.
    EXPECT_FLOAT_EQ(cell->cutoffRibbon()->frame().width(), imageWidth);
    EXPECT_FLOAT_EQ(cell->cutoffLabel()->bounds().width(), textWidth);
}

TEST_F(MarketViewsTest, ALiftedFingerTapsAndACancelledTouchDoesNot)
{
    auto cell = placedCell();
    auto listener = std::make_shared<TapListener>();
    cell->setDelegate(listener);
    cell->setupWithProduct(product(GameProduct::typePotion, 1, 1, GameProduct::cashCrystal, 1));
    const auto centre = cell->convertPointToView(cell->bounds().center(), &app->window());
    // A press shrinks the cell to 0.9. Lifting the finger, even far from the cell, counts as one
    // tap, and the cell scales back to identity.
    app->press(centre);
    app->advance(150);
    EXPECT_FLOAT_EQ(cell->transform().a, 0.9f);
    app->release({300, 20});
    app->advance(250);
    EXPECT_EQ(listener->taps, std::vector<ProductView*>{cell.get()});
    EXPECT_TRUE(cell->transform() == platform::AffineTransform::identity());
    // A cancelled touch adds no further tap.
    cell->touchesCancelled({}, {});
    EXPECT_EQ(listener->taps.size(), 1u);
}

TEST_F(MarketViewsTest, TheMallsStripShowsItsItemsInOrderAndFollowsTheirCounts)
{
    data->setPotion3(0);
    // Six true flags show the soul first at x 5, then the potions in the order potion, potion2,
    // potion1, potion3. The endless key is not shown.
    auto mall = strip([](OwnItemControl& control) { control.setup(true, true, true, true, true, true); });
    const float soul = itemX(*mall, "soul");
    EXPECT_FLOAT_EQ(soul, 5);
    EXPECT_LT(soul, itemX(*mall, "potion"));
    EXPECT_LT(itemX(*mall, "potion"), itemX(*mall, "potion2"));
    EXPECT_LT(itemX(*mall, "potion2"), itemX(*mall, "potion1"));
    EXPECT_LT(itemX(*mall, "potion1"), itemX(*mall, "potion3"));
    EXPECT_EQ(itemX(*mall, "endlessKey"), -1);
    auto* invincible = mall->viewWithTag(OwnItemControl::kIconTag + 3)->superview();
    // The holder at icon tag 3 stays hidden while potion3 is 0, and even after potion3 becomes 4,
    // although its count label already reads "4".
    EXPECT_TRUE(invincible->isHidden());

    data->setPotion1(7);
    // Setting a count updates its label at once and animates the icon.
    EXPECT_EQ(textOf(mall->viewWithTag(OwnItemControl::kCountTag + 1)), "7");
    EXPECT_TRUE(mall->viewWithTag(OwnItemControl::kIconTag + 1)->isAnimating());
    data->setPotion3(4);
    EXPECT_EQ(textOf(mall->viewWithTag(OwnItemControl::kCountTag + 3)), "4");
    EXPECT_TRUE(invincible->isHidden());
    const auto before = textOf(mall->viewWithTag(OwnItemControl::kCountTag + 0));
    data->setToken(99);
    // Changing tokens leaves the label at count tag 0 as it was.
    EXPECT_EQ(textOf(mall->viewWithTag(OwnItemControl::kCountTag + 0)), before);

    // When only one item is flagged, it takes the first place at x 5.
    auto keyOnly = strip([](OwnItemControl& control) { control.setup(false, false, false, false, false, true, false); });
    EXPECT_FLOAT_EQ(itemX(*keyOnly, "endlessKey"), 5);
    auto rebornOnly = strip([](OwnItemControl& control) { control.setup(false, false, true, false); });
    EXPECT_FLOAT_EQ(itemX(*rebornOnly, "potion1"), 5);
    data->setPotion(3);
    // Without the first flag there is no view at count tag 0, even when potions change.
    EXPECT_EQ(rebornOnly->viewWithTag(OwnItemControl::kCountTag + 0), nullptr);
}

TEST_F(MarketViewsTest, TheProductInfoListsSixProductsOrSevenWithInvincibilityPotions)
{
    for (int potions : {0, 2}) {
        SCOPED_TRACE(potions);
        data->setPotion3(potions);
        const auto types = ProductInfoPopView::productTypes();
        // Six types are listed, or seven once any potion3 is held, always led by the treasure.
        EXPECT_EQ(types.size(), potions ? 7u : 6u);
        EXPECT_EQ(types.front(), GameProduct::typeTreasure);
        EXPECT_EQ(ProductInfoPopView::createItemInfoWithProductType(GameProduct::typeSoul).name, GameMarket::getProductName(15));
    }
    auto mall = strip([](OwnItemControl& control) { control.setup(true, true, true, true, true, true); });
    // The info button puts a ProductInfoPopView on the host and plays exactly one sound, number 4.
    mall->buttonInfoClick(nullptr);
    bool shown = false;
    for (const auto& view : host().subviews()) shown = shown || dynamic_cast<ProductInfoPopView*>(view.get());
    EXPECT_TRUE(shown);
    EXPECT_EQ(playedSounds(), std::vector<int>{4});
}

}  // namespace
