/*
 * Draws one floor of a tower as a base, middle or top cell, chosen by _floorType, and passes taps
 * on it to a delegate. initUI only subscribes to pass and card notifications. The layout is built
 * once by initUIDelay and rebuilt for a new floor by resetFloor. Both finish in resetLock, which
 * hides the monster parts of a floor the tower has not reached, shows the boss picture instead and
 * picks the got, new or pass mark.
 */
#include "screens/tower/floor/FloorView.h"

#include "screens/tower/TowerLayout.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/monster/MonsterCard.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameTower.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/GameEndless.h"
#include "platform/foundation/Format.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "screens/tower/floor/FloorViewDelegate.h"

#include <algorithm>

namespace {
// Monster id drawn with its level 1 picture on middle floors that are not boss floors.
constexpr int kMonsterWithLevelOneImage = 95;
// Tower id whose right-hand monster slot and labels use wider positions.
constexpr int kWideTower = 7;
constexpr int kShiftedGotTower = 3;
constexpr float kMaxMonsterWidth = 110;
constexpr float kMaxNameWidth = 70;
constexpr double kGlowSeconds = 0.3;

using TowerLayout::whole;

using TowerLayout::imageSize;

// The backing plate's frame: centred as whole points and 2 points larger than the picture.
platform::Rect plateFrame(float x, float y, platform::Size size)
{
    return {x, y, whole(size.width) + 2, whole(size.height) + 2};
}
}  // namespace

std::shared_ptr<FloorView> FloorView::initWithData(platform::Rect frame, std::shared_ptr<GameFloor> floor,
                                                   std::shared_ptr<GameTower> tower, int floorType, platform::ImagePtr img,
                                                   platform::ImagePtr selImg)
{
    auto view = std::make_shared<FloorView>(frame);
    view->_floor = std::move(floor);
    view->_tower = std::move(tower);
    view->_floorType = floorType;
    view->bgImg = std::move(img);
    view->bgSelImg = std::move(selImg);
    // The monster record is looked up only when a floor is given.
    if (view->_floor) view->gameMonster = GameInfo::shareInstance()->getGameMonster(view->_floor->monsterId);
    view->initUI();
    return view;
}

void FloorView::initUI()
{
    _isInited = false;
    auto owner = platform::Owner::of(weak_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    // A pass change always recomputes the lock; a card change does so only for this floor's
    // monster.
    center.addObserver(owner, "NotifyPassFloorChanaged", [this](const auto& note) { floorPassChanged(note); });
    center.addObserver(owner, "NotifyAddMonsterCardChanaged", [this](const auto& note) { addMonsterCardChanged(note); });
}

void FloorView::updateIsLeft()
{
    // Odd floor indices sit on the left: floor 3 is left, floor 4 is right, and no floor counts as
    // right.
    _isLeft = _floor && _floor->floorIndex % 2 == 1;
}

void FloorView::initUIDelay()
{
    if (_isInited) return;
    _isLocked = false;
    updateIsLeft();
    switch (_floorType) {
    // A base cell gets only its background; top and middle cells draw it as part of their own
    // layout.
    case Base: showFloorBackground(); break;
    case Top: resetTopView(); break;
    case Middle: resetCenterView(); break;
    default: break;
    }
    resetLock();
    _isInited = true;
}

std::shared_ptr<platform::ImageView>& FloorView::placeImage(std::shared_ptr<platform::ImageView>& slot, platform::Rect frame,
                                                            platform::ImagePtr image)
{
    // Creates and adds the view once, then sets frame and picture on every call, so the reset
    // methods can run repeatedly without stacking subviews.
    if (!slot) {
        slot = std::make_shared<platform::ImageView>(frame);
        addSubview(slot);
    }
    slot->setFrame(frame);
    slot->setImage(std::move(image));
    return slot;
}

void FloorView::showFloorBackground()
{
    placeImage(floorBgView, {{1, 1}, imageSize(bgImg)}, bgImg);
}

bool FloorView::isReachable() const
{
    // Needs both floor and tower, and the tower's checkOverFloor to agree.
    return _floor && _tower && _tower->checkOverFloor(*_floor);
}

void FloorView::resetCenterView()
{
    const float width = bounds().width();
    const float height = bounds().height();
    auto plate = ImageService::load("tow_center_bg");
    const platform::Size plateSize = imageSize(plate);
    const auto backing = plateFrame(whole((width - plateSize.width) * 0.5f), whole((height - plateSize.height) * 0.5f), plateSize);
    placeImage(bgCenterView, backing, plate);
    // The glow is hidden only when first made, so a refresh leaves an existing glow's visibility
    // alone.
    const bool glowIsNew = !bgSelView;
    placeImage(bgSelView, backing, ImageService::load("tow_center_bg_sel"));
    if (glowIsNew) bgSelView->setHidden(true);
    showFloorBackground();

    auto numberPlate = ImageService::load("tower_floor_number_bg");
    const platform::Size numberSize = imageSize(numberPlate);
    placeImage(numberBg,
               {static_cast<float>(_tower ? _tower->towerLeftOffset : 0) - numberSize.width,
                static_cast<float>(_tower ? _tower->towerTopOffset : 0), numberSize.width, numberSize.height},
               numberPlate);
    if (!titleLab) {
        titleLab = CreateLable::CreateStrokeLable({{0, 0}, numberSize}, platform::Color::rgb(230, 230, 230), 11,
                                                  platform::Color::rgb(29, 29, 28), 2, "", false, platform::TextAlignment::Center);
        numberBg->addSubview(titleLab);
    }
    titleLab->setText(platform::format("%d", {_floor ? _floor->floorIndex : 0}));

    const float gotOffset = _tower ? static_cast<float>(_tower->towerGotOffset) : 0;
    auto gotImage = ImageService::load("tower_monster_got");
    placeImage(gotImg, {{(_isLeft ? 176.0f : 19.0f) + gotOffset, 3}, imageSize(gotImage)}, gotImage);

    // Unreachable floors stop here, leaving the monster, level, icon and name untouched; resetLock
    // hides any of these that exist.
    if (!isReachable()) return;

    int level = _floor->monsterLevel;
    if (_floor->monsterId == kMonsterWithLevelOneImage && !_floor->isBoss(GameData::shareInstance()->towerType)) level = 1;
    auto monster = GameMonsterImage::getTowerImage(_floor->monsterId, level);
    const platform::Size monsterSize = imageSize(monster);
    int w = static_cast<int>(monsterSize.width);
    int h = static_cast<int>(monsterSize.height);
    // Example: a 220 x 150 picture becomes 110 x 75.
    if (monsterSize.width > kMaxMonsterWidth) {
        w = static_cast<int>(kMaxMonsterWidth);
        h = static_cast<int>(monsterSize.height * kMaxMonsterWidth / monsterSize.width);
    }
    const bool wideTower = _tower->towerId == kWideTower;
    // Left slots start at the tower's left offset and centre the picture in 90 points. Right slots
    // start at 152 for the wide tower or 120 otherwise, and centre in 74 points plus 2. A 60-wide
    // picture on the right lands at 120 + 7 + 2 = 129.
    const int slotX = _isLeft ? _tower->towerLeftOffset : (wideTower ? 152 : 120);
    const int x = _isLeft ? slotX + (90 - w) / 2 : slotX + (74 - w) / 2 + 2;
    const int towerOffset = gameMonster ? gameMonster->towerOffset : 0;
    // The picture's bottom edge ends at height - top offset + bottom offset + the monster's
    // towerOffset.
    const float y = whole(height - h - _tower->towerTopOffset + _tower->towerBottomOffset + towerOffset);
    placeImage(cardImageView, {static_cast<float>(x), y, static_cast<float>(w), static_cast<float>(h)}, monster);

    // Labels start at 112 on the left or 40 on the right, and shift by the left offset beyond 30
    // (an offset of 40 adds 10). For the wide tower they are fixed at 152 or 70.
    float labelX = _isLeft ? 112 : 40;
    if (_tower->towerLeftOffset >= 31) labelX += _tower->towerLeftOffset - 30;
    if (wideTower) labelX = _isLeft ? 152 : 70;

    if (!labLevel) {
        labLevel = CreateLable::CreateSimpleLable({}, platform::Color::rgb(121, 121, 121), 12, "", false,
                                                  platform::TextAlignment::Left);
        addSubview(labLevel);
    }
    // The level and name start 17 points right of the 14-point attack icon.
    labLevel->setFrame({labelX + 17, 18, 60, 12});
    labLevel->setText(platform::format("(%@)", {GameMonster::getLevelName(_floor->monsterLevel)}));

    placeImage(attackTypeImg, {labelX, 33, 14, 14}, GameMonsterImage::getAttackTypeImg(gameMonster ? gameMonster->attackType : 0));

    if (!labName) {
        labName = CreateLable::CreateSimpleLable({}, platform::Color::white(), 13, "", false, platform::TextAlignment::Left);
        if (UiEdition::isEnVersion()) labName->setAdjustsFontSizeToFitWidth(true);
        addSubview(labName);
    }
    const std::string name = gameMonster ? gameMonster->getMonsterName() : "";
    labName->setText(name);
    labName->setTextColor(GameMonsterImage::getRarityColor(gameMonster ? gameMonster->rarity : 0).value_or(platform::Color::white()));
    const float nameWidth = std::min(whole(TextMeasure::getTextSize(name, labName->font()).width), kMaxNameWidth);
    labName->setFrame({labelX + 17, 33, nameWidth, 15});
}

void FloorView::resetTopView()
{
    const float width = bounds().width();
    const float height = bounds().height();
    auto plate = ImageService::load("tow_top_bg");
    const platform::Size plateSize = imageSize(plate);
    // Centred horizontally; the frame, 2 points taller than the plate, reaches the cell's bottom
    // edge.
    const auto backing = plateFrame(whole((width - plateSize.width) * 0.5f), whole(height - plateSize.height - 2), plateSize);
    placeImage(bgCenterView, backing, plate);
    const int imageIndex = _tower ? _tower->getImageIndex() : 0;
    // The glow is chosen by the tower's image index, and tow_top_bg_sel_100 is used when that
    // picture does not load.
    auto glow = ImageService::load(platform::format("tow_top_bg_sel_%d", {imageIndex}));
    if (!glow) glow = ImageService::load("tow_top_bg_sel_100");
    const bool glowIsNew = !bgSelView;
    placeImage(bgSelView, backing, glow);
    if (glowIsNew) bgSelView->setHidden(true);
    showFloorBackground();

    const int bottomOffset = _tower ? _tower->towerBottomOffset : 0;
    // Example: a 200-point cell with bottom offset 20 puts the name row at 200 - 30 - 19 = 151.
    const float nameY = whole(height - (bottomOffset + 10) - 19);
    auto gotImage = ImageService::load("tower_monster_got");
    // The mark moves right by a third of the tower's left offset.
    float gotX = (_isLeft ? 176.0f : 17.0f) + (_tower ? _tower->towerLeftOffset / 3 : 0);
    if (_tower && _tower->towerId == kShiftedGotTower) gotX += 20;
    placeImage(gotImg, {{gotX, nameY - 3}, imageSize(gotImage)}, gotImage);
    // Placed on every top cell; resetLock shows it only while the floor is locked.
    placeImage(bossView, {(width - 104) * 0.5f, height - 55, 104, 33}, ImageService::load("tower_boss"));

    if (!isReachable()) return;

    auto monster = GameMonsterImage::getTowerImage(_floor->monsterId, _floor->monsterLevel);
    const platform::Size monsterSize = imageSize(monster);
    // The boss keeps its natural size, centred horizontally, with its bottom at the cell height
    // plus the bottom and boss offsets.
    placeImage(cardImageView,
               {{whole((width - monsterSize.width) * 0.5f),
                 whole(height - monsterSize.height + bottomOffset + _tower->towerBossOffset)},
                monsterSize},
               monster);
    if (!labName) {
        labName = CreateLable::CreateStrokeLable({}, platform::Color::rgb(255, 0, 0), 14, platform::Color::white(), 2, "", false,
                                                 platform::TextAlignment::Left);
        addSubview(labName);
    }
    const std::string name = gameMonster ? gameMonster->getMonsterName() : "";
    labName->setText(name);
    const float nameWidth = TextMeasure::getTextSize(name, labName->font()).width;
    // The icon, a 3-point gap and the name are centred as one group nameWidth + 17 wide. A
    // 240-point cell and an 80-point name give (240 - 97) / 2 = 71.5 before whole.
    const float iconX = whole((width - nameWidth - 17) * 0.5f);
    placeImage(attackTypeImg, {iconX, nameY, 14, 14}, GameMonsterImage::getAttackTypeImg(gameMonster ? gameMonster->attackType : 0));
    labName->setFrame({iconX + 17, nameY, nameWidth + 1, 15});
}

void FloorView::resetFloor(std::shared_ptr<GameFloor> floor, platform::ImagePtr image)
{
    _floor = std::move(floor);
    if (_floor) {
        auto info = GameInfo::shareInstance();
        const int32_t towerType = GameData::shareInstance()->towerType;
        // Tower type 3 also passes the type to the lookup. Without a floor the tower is kept and
        // only the monster is cleared.
        _tower = towerType == 3 ? info->getGameTower(_floor->towerId, towerType) : info->getGameTower(_floor->towerId);
        gameMonster = info->getGameMonster(_floor->monsterId);
    } else {
        gameMonster = nullptr;
    }
    updateIsLeft();
    // Only a different picture changes the background and the frame. The frame takes the picture's
    // size, is centred on the screen width and keeps its y.
    if (image != bgImg) {
        bgImg = image;
        const platform::Size size = imageSize(image);
        setFrame({whole((platform::Screen::bounds().width() - size.width) / 2), frame().y(), size.width, size.height});
        showFloorBackground();
    }
    if (_floorType == Middle) resetCenterView();
    else if (_floorType == Top) resetTopView();
    resetLock();
}

void FloorView::resetLock()
{
    // Locking hides the monster parts and shows the boss picture; unlocking does the reverse.
    const bool over = isReachable();
    _isLocked = !over;
    for (auto* part : {static_cast<platform::View*>(cardImageView.get()), static_cast<platform::View*>(labName.get()),
                       static_cast<platform::View*>(labLevel.get()), static_cast<platform::View*>(attackTypeImg.get())})
        if (part) part->setHidden(_isLocked);
    if (bossView) bossView->setHidden(!_isLocked);
    // Without the mark view, the floor or the tower, the mark is left as it was.
    if (!gotImg || !_floor || !_tower) return;

    auto gameData = GameData::shareInstance();
    auto card = gameData->getMonsterCard(_floor->monsterId);
    // By default the mark shows for a collected card on an unlocked floor.
    bool showMark = card && card->MonsterCardState == MonsterCard::stateCollected && !_isLocked;
    switch (_tower->towerType) {
    case 0: {
        // On a normal tower, the player's current unpassed floor shows the new picture and always
        // gets the mark, even while locked.
        const bool isCurrent = gameData->getTowerId() == _floor->towerId && gameData->getFloorId() == _floor->floorId &&
                               !GameData::extendInstance()->checkPassFloor(_floor->floorId);
        gotImg->setImage(ImageService::load(isCurrent ? "tower_monster_new" : "tower_monster_got"));
        if (isCurrent) showMark = true;
        break;
    }
    case 1:
    case 2: {
        // Dungeon towers use the dungeon run's floor and endless towers the endless run's. With
        // the run at floor 5, a reachable floor 4 counts as passed but floor 5 does not.
        const int32_t runFloor = _tower->towerType == 1 ? GameDungeon::shareInstance()->floorId : GameEndless::shareInstance()->floorId;
        const bool passed = over && runFloor > _floor->floorId;
        gotImg->setImage(passed ? ImageService::load("dungeon_tower_pass") : nullptr);
        if (passed) showMark = true;
        break;
    }
    default: gotImg->setImage(nullptr); break;
    }
    // A mark whose picture was cleared shows nothing: it is hidden as well.
    gotImg->setHidden(!showMark || !gotImg->image());
}

void FloorView::floorPassChanged(const platform::Notification&)
{
    resetLock();
}

void FloorView::addMonsterCardChanged(const platform::Notification& notification)
{
    const auto& info = notification.userInfo;
    // Ignores notifications that lack a numeric propertyValue in an object userInfo.
    if (!_floor || !info.is_object() || !info.contains("propertyValue") || !info["propertyValue"].is_number()) return;
    if (info["propertyValue"].get<int64_t>() == _floor->monsterId) resetLock();
}

void FloorView::doShowAnimal(bool show)
{
    if (!bgSelView) return;
    // Starts from the opposite alpha and fades over kGlowSeconds: in from 0 when shown, out from 1
    // when not. The view stays unhidden at alpha 0 afterwards.
    bgSelView->setAlpha(show ? 0 : 1);
    bgSelView->setHidden(false);
    auto glow = bgSelView;
    platform::View::animate(kGlowSeconds, [glow, show] { glow->setAlpha(show ? 1 : 0); });
}

void FloorView::onDealClick()
{
    if (auto listener = delegate()) listener->onFloorSelected(this, _floor, _floorType);
}

void FloorView::touchesBegan(const platform::TouchSet&, const platform::Event&)
{
    if (_isLocked) return;
    doShowAnimal(true);
}

void FloorView::touchesCancelled(const platform::TouchSet&, const platform::Event&)
{
    if (_isLocked) return;
    doShowAnimal(false);
}

void FloorView::touchesEnded(const platform::TouchSet& touches, const platform::Event&)
{
    if (_isLocked) return;
    doShowAnimal(false);
    if (touches.empty()) return;
    const platform::Point lift = touches.front()->locationInView(this);
    // A tap counts only when the lift point's x and y are no greater than the view's width and
    // height.
    if (lift.x <= bounds().width() && lift.y <= bounds().height()) onDealClick();
}
