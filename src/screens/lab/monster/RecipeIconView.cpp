/*
 * Builds the square tiles for what a recipe makes or what is about to be broken. recipeIconView
 * creates a tile and its front view; creating the front also fills the public fields (picture,
 * hidden "new" mark, hidden name plate and its stroked title). setup and its monster and rune
 * variants then set the picture and title from the static game data. setup writes through iconView
 * and lblTitle, so it only works on a tile whose front has been built. The name plate stays hidden
 * until setShowName(true).
 */
#include "screens/lab/monster/RecipeIconView.h"

#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"
#include "platform/ui/Device.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"

float RecipeIconView::side()
{
    // 174 points on a tablet, 96 otherwise; every frame and the rounding size in the tile come
    // from this one value.
    return platform::Device::current().isTablet() ? 174 : 96;
}

std::shared_ptr<RecipeIconView> RecipeIconView::recipeIconView()
{
    auto tile = std::make_shared<RecipeIconView>(platform::Rect{0, 0, side(), side()});
    tile->setExclusiveTouch(true);
    // The front is stored in frontView and becomes the tile's only direct subview; iconView,
    // newImgView, monsterNameView and lblTitle are assigned while it is built.
    tile->frontView = tile->createIconFrontView();
    tile->addSubview(tile->frontView);
    return tile;
}

std::shared_ptr<platform::View> RecipeIconView::createIconFrontView()
{
    const float size = side();
    auto front = platform::View::make(platform::Rect{0, 0, size, size});
    auto background = std::make_shared<platform::ImageView>(ImageService::load("monster_icon_front_bg"));
    front->addSubview(background);
    // The picture is inset 4 points on each side, e.g. an 88x88 picture at (4, 4) on a phone;
    // setup rounds images to this same side() - 8.
    iconView = std::make_shared<platform::ImageView>(platform::Rect{4, 4, size - 8, size - 8});
    front->addSubview(iconView);
    front->addSubview(std::make_shared<platform::ImageView>(ImageService::load("monster_icon_border")));
    newImgView = std::make_shared<platform::ImageView>(ImageService::load("new"));
    const platform::Size mark = newImgView->bounds().size;
    // Pins the mark 5 points from the right edge and 7 from the top, e.g. a 30-wide mark on a 96
    // tile sits at x = 96 - 30 - 5 = 61.
    newImgView->setFrame({size - mark.width - 5, 7, mark.width, mark.height});
    newImgView->setHidden(true);
    front->addSubview(newImgView);
    monsterNameView = std::make_shared<platform::ImageView>(ImageService::load("monster_name"));
    const platform::Size plate = monsterNameView->bounds().size;
    // The plate is centred on the background image's width, not on side(), and sits at y = 70 on
    // both device sizes.
    monsterNameView->setFrame({(background->bounds().size.width - plate.width) / 2, 70, plate.width, plate.height});
    monsterNameView->setHidden(true);
    lblTitle = std::make_shared<UIStrokeLabel>(platform::Rect{3, 0, plate.width - 6, plate.height});
    lblTitle->setTextAlignment(platform::TextAlignment::Center);
    lblTitle->setFont(UiEdition::font(12));
    lblTitle->setAdjustsFontSizeToFitWidth(true);
    lblTitle->setTextColor(platform::Color::white());
    lblTitle->setStrokeColor(platform::Color::rgb(39, 29, 28), 2);
    monsterNameView->addSubview(lblTitle);
    front->addSubview(monsterNameView);
    return front;
}

void RecipeIconView::setup(const platform::ImagePtr& image, const std::string& title)
{
    const float size = side() - 8;
    // A null image clears the picture instead of being rounded; others are rounded with radius 40
    // to the inset size.
    iconView->setImage(image ? ImageHelper::roundImage(image, {size, size}, 40) : nullptr);
    lblTitle->setText(title);
}

void RecipeIconView::setupWithMonsterCard(int monsterId)
{
    auto monster = GameInfo::shareInstance()->getGameMonster(monsterId);
    // An unknown monster id still looks up a picture by the raw id but leaves the title empty and
    // its colour unchanged; a rarity with no colour falls back to white.
    setup(GameMonsterImage::getBoxImage(monster ? monster->monsterId : monsterId, 0), monster ? monster->getMonsterName() : std::string());
    if (monster) lblTitle->setTextColor(GameMonsterImage::getRarityColor(monster->rarity).value_or(platform::Color::white()));
}

void RecipeIconView::setupWithRune(int runeId)
{
    auto rune = GameInfo::shareInstance()->getGameRune(runeId);
    // The picture is looked up by id whether or not the rune is known; only a known rune sets the
    // title and its colour.
    setup(GameMonsterImage::getRuneImage(runeId), rune ? rune->getRuneName() : std::string());
    if (rune) lblTitle->setTextColor(GameMonsterImage::getRarityColor(rune->rarity).value_or(platform::Color::white()));
}

void RecipeIconView::setShowName(bool showName)
{
    _showName = showName;
    monsterNameView->setHidden(!showName);
}
