/*
 * Builds the mall's catalogue popup. productTypes picks the product types, and create turns each
 * one into an ItemInfo with its picture, name and description, then hands the list to the base
 * popup. The popup registry builds the popup through create, which reads the player's potion count
 * at that moment.
 */
#include "screens/mall/market/ProductInfoPopView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/player/GameData.h"
#include "model/world/market/GameMarket.h"
#include "platform/foundation/Format.h"

POPUP_CLASS_REGISTER_WITH(ProductInfoPopView, [] { return ProductInfoPopView::create(); });

std::vector<int64_t> ProductInfoPopView::productTypes()
{
    std::vector<int64_t> types = {GameProduct::typeTreasure,        GameProduct::typeRuneTreasure, GameProduct::typeSoul,
                                  GameProduct::typePotion,          GameProduct::typeGroupHealPotion,
                                  GameProduct::typeRebornPotion};
    // Checked each time the list is built, so a player who gets the potion later sees it the next
    // time the list is made.
    if (GameData::shareInstance()->getPotion3() > 0) types.push_back(GameProduct::typeInvinciblePotion);
    return types;
}

std::shared_ptr<ProductInfoPopView> ProductInfoPopView::create()
{
    std::vector<ItemInfo> items;
    for (int64_t type : productTypes()) items.push_back(createItemInfoWithProductType(type));
    auto popup = PopViewBase::create<ProductInfoPopView>();
    popup->setupWithItemInfoArray(items);
    return popup;
}

ItemInfo ProductInfoPopView::createItemInfoWithProductType(int64_t productType)
{
    ItemInfo info;
    info.icon = ImageService::load(platform::format("product%d", {static_cast<int>(productType)}));
    info.name = GameMarket::getProductName(productType);
    info.desc = GameMarket::getProductDescription(productType);
    return info;
}
