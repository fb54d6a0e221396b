/*
 * Extends the versus card with a strip under its tile: the monster's name in its rarity colour,
 * then either the lender's name or the borrowing price. initWithData runs initUI before storing
 * the item and calling initVsView, because initVsView reads the item. A touch that ends on the
 * card reports the monster id and item to the weakly held delegate.
 */
#include "screens/battle/DungeonCardView.h"

#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "model/GameBase.h"
#include "model/static/GameMonster.h"
#include "model/world/dungeon/VsItem.h"
#include "platform/foundation/Format.h"

#include <cmath>

using platform::Color;
using platform::Rect;
using platform::TextAlignment;

std::shared_ptr<DungeonCardView> DungeonCardView::initWithData(Rect frame, int32_t monsterId, int32_t monsterLevel,
                                                               const std::shared_ptr<VsItem>& item)
{
    auto card = std::make_shared<DungeonCardView>(frame);
    card->monsterId = monsterId;
    card->monsterLevel = monsterLevel;
    card->initUI();
    card->item = item;
    card->initVsView();
    return card;
}

void DungeonCardView::initVsView()
{
    const auto tile = _background->frame();
    // The strip starts 2 below the tile and is as wide and as tall as the whole card.
    bottomView = std::make_shared<platform::View>(Rect(0, tile.maxY() + 2, bounds().width(), bounds().height()));
    addSubview(bottomView);
    auto backImage = ImageService::load("dungeon_vs_item_bg");
    auto back = std::make_shared<platform::ImageView>(backImage);
    bottomView->addSubview(back);
    const float width = bottomView->bounds().width();
    // With no monster, the name is empty and white. A rarity without a colour also falls back to
    // white.
    const auto rarity = monster ? GameMonsterImage::getRarityColor(monster->rarity) : std::nullopt;
    auto name = CreateLable::CreateStrokeLable(Rect(4, 2, width - 8, 18), rarity.value_or(Color::white()), 12, Color::black(), 1,
                                               monster ? monster->getMonsterName() : std::string(), false, TextAlignment::Center);
    // Our font runs wider than the card was laid out for: a long name shrinks to fit instead of being cut.
    name->setAdjustsFontSizeToFitWidth(true);
    bottomView->addSubview(name);
    // Without an item, only the name is shown.
    if (!item)
        return;
    // A lent offer shows the lender line and no price.
    if (!item->userName.empty()) {
        auto lender = CreateLable::CreateSimpleLable(Rect(4, name->frame().maxY(), width - 8, 16), Color::rgb(139, 57, 20), 12,
                                                     platform::format(GameBase::getLocalString("dungeonFrom"), {item->userName}),
                                                     false, TextAlignment::Center);
        bottomView->addSubview(lender);
        return;
    }
    // A negative price shows nothing under the name.
    if (item->reqToken < 0)
        return;
    const float y = std::trunc(name->frame().maxY() + 2);
    const float w = std::trunc(width);
    // A price of 0 shows the "free" text without an icon. A price of 25 shows "25".
    const std::string text = item->reqToken == 0 ? GameBase::getLocalString("free") : std::to_string(item->reqToken);
    auto cost = CreateLable::CreateStrokeLable(Rect(0, y, w, 16), Color::white(), 12, Color::black(), 2, text, false,
                                               TextAlignment::Center);
    bottomView->addSubview(cost);
    if (item->reqToken < 1)
        return;
    auto iconImage = ImageService::load("crystal_element_icon");
    const auto iconSize = iconImage ? iconImage->size() : platform::Size{};
    // The icon and price are centred as a pair. With w 103, text 14 wide and icon 20 wide, iconX =
    // trunc(68 / 2) = 34, and the text starts at 55 with width 16.
    const float textWidth = std::trunc(TextMeasure::getTextSize(text, cost->font()).width);
    const float iconX = std::trunc((w - textWidth - iconSize.width - 1) * 0.5f);
    auto icon = std::make_shared<platform::ImageView>(
        Rect(iconX, std::trunc(y + (16 - iconSize.height) * 0.5f), iconSize.width, iconSize.height));
    icon->setImage(iconImage);
    bottomView->addSubview(icon);
    cost->setFrame(Rect(iconX + iconSize.width + 1, y, textWidth + 2, 16));
}

void DungeonCardView::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    // The base class handles the touch first. Only a touch that ends on the card reaches the
    // delegate.
    VsCardView::touchesEnded(touches, event);
    if (!endsOnCard(touches))
        return;
    if (auto listener = delegate.lock())
        listener->onDungeonItemClick(*this, monsterId, item);
}
