/*
 * Specialises the summon screen for the card grid. Only box 10000 counts as a front box, the grid
 * lists the current box's monsters as stored, and each cell holds a freshly built MonsterCardView
 * tile. initUI loads the three tile images that cellForItem later hands to every tile. It also
 * keeps the grid hidden until startAnimal shows it with the entrance animation.
 */
#include "screens/lab/call/MainController.h"

#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/GameTimer.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterCard.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "screens/lab/call/CallTopSwitch.h"
#include "screens/lab/call/MonsterCardView.h"

SCREEN_CLASS_REGISTER(ViewTypeMain, MainController);

namespace {
constexpr int kSpecialBoxTag = 10000;
}  // namespace

bool MainController::isFrontBox(int towerId) const
{
    return towerId == kSpecialBoxTag;
}

void MainController::initUI()
{
    CallController::initUI();
    // The row is scrolled to the first tab at once.
    const int index = _topSwitch->getSelectIndex();
    // At index 0 no scroll is made.
    if (index > 0) _topSwitch->setSelectIndex(index, true);
    _collectionView->setContentInset({});
    // The grid stays hidden until startAnimal, so it does not show before the tab strip's
    // entrance.
    _collectionView->setHidden(true);
    // These images are loaded once here and given to each tile in cellForItem, so initUI must run
    // before any cell is built.
    frontBackground = ImageService::load("monster_icon_front_bg");
    frontIconBgImg = ImageService::load("monster_icon_border");
    frontRecipeBgImg = ImageService::load("recipe_border");
}

void MainController::startAnimal()
{
    CallController::startAnimal();
    _collectionView->setHidden(false);
}

void MainController::initCardArray()
{
    auto box = getCurrentBox();
    // With no current box the grid is empty.
    _cardArray = box ? box->monsters : std::vector<std::shared_ptr<MonsterCard>>{};
}

std::shared_ptr<platform::CollectionViewCell> MainController::cellForItem(platform::CollectionView& collectionView, platform::IndexPath indexPath)
{
    const int64_t started = GameTimer::getMonotonicTime();
    auto cell = collectionView.dequeueReusableCell("GradientCell", indexPath);
    cell->setBackgroundColor(platform::Color::clear());
    // A reused cell shows only the tile of its current card.
    if (auto old = cell->sharedViewWithTag(kCardIconTag)) old->removeFromSuperview();
    const size_t item = size_t(indexPath.item);
    // An index past the card list leaves the cell empty.
    if (item >= _cardArray.size()) return cell;
    auto card = _cardArray[item];
    // A new 96 by 102 tile is built on every call. Its images are set before setupWithMonsterCard,
    // which builds the face from them.
    auto tile = MonsterCardView::initWithFront({0, 0, 96, 102});
    tile->setBgImg(frontBackground);
    tile->setFrontIconBgImg(frontIconBgImg);
    tile->setFrontRecipeBgImg(frontRecipeBgImg);
    tile->setupWithMonsterCard(card);
    tile->setDelegate(std::static_pointer_cast<MonsterIconViewDelegate>(self()));
    tile->setTag(kCardIconTag);
    cell->addSubview(tile);
    // Logs the card id and the time taken for this cell, measured with GameTimer's monotonic
    // clock.
    platform::Log::info(platform::format("cardView %d isCreateNew:%d, time:%lld", {card->monsterId, 1, GameTimer::getMonotonicTime() - started}));
    return cell;
}
