/*
 * Fills one recipe row: the produced monster's icon as a square of side 174 on tablets or 96
 * elsewhere, a row background starting at x 60, and a stroked name label. The real name appears
 * only when the player's card for that monster is in the collected state and the static monster
 * exists; otherwise the label shows question marks. The label colour still follows the monster's
 * rarity either way, falling back to white when the monster is missing or its rarity has no
 * colour.
 */
#include "screens/lab/mix/RecipeView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/monster/MonsterCard.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRecipe.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "screens/lab/monster/MonsterIconView.h"

void RecipeView::setupWithRecipe(const GameRecipe& recipe)
{
    auto card = GameData::shareInstance()->getMonsterCard(recipe.monsterId);
    auto monster = GameInfo::shareInstance()->getGameMonster(recipe.monsterId);
    const float side = platform::Device::current().isTablet() ? 174 : 96;
    const float width = bounds().size.width;
    auto icon = MonsterIconView::initWithFront({0, 0, side, side});
    icon->setupWithMonsterCard(card);
    icon->monsterNameView()->setHidden(true);
    addSubview(icon);
    auto background = std::make_shared<platform::ImageView>(ImageService::load("recipe_item_bg"));
    background->setFrame({60, 0, width - 70, background->bounds().size.height});
    // Inserted below the icon, so the icon overlaps the background's left edge.
    insertSubviewBelow(background, icon.get());
    _name = std::make_shared<UIStrokeLabel>(platform::Rect{105, 25, width - 115, 20});
    const bool got = card && card->MonsterCardState == MonsterCard::stateCollected;
    _name->setText(got && monster ? monster->monsterStr : "??????");
    _name->setTextColor(GameMonsterImage::getRarityColor(monster ? monster->rarity : 0).value_or(platform::Color::white()));
    _name->setFont(UiEdition::font(16));
    _name->setStrokeColor(platform::Color::black(), 1.0);
    addSubview(_name);
}
