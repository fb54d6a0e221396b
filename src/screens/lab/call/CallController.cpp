/*
 * Runs the summon screen. It shows a top switch of monster boxes and a grid of the selected box's
 * cards, plus a treasure tile for most boxes. A card info panel slides up from the bottom. Tapping
 * a collected card selects it and opens its panel; the panel's summon action checks slots, recipe
 * materials and energy, then leaves the chosen monster in GameData and opens the post-summon lab
 * view. _boxsArray ties switch indexes to boxes, with the endless and dungeon boxes placed first,
 * and _isClosing makes a card tapped during a slide-out open only after the slide ends.
 */
#include "screens/lab/call/CallController.h"

#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/GameTimer.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRecipe.h"
#include "model/static/GameTower.h"
#include "model/world/market/GameMarket.h"
#include "model/world/market/GameProduct.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Device.h"
#include "screens/lab/HttpImageCache.h"
#include "screens/lab/call/CallTopSwitch.h"
#include "screens/lab/card/CardInfoView.h"
#include "screens/lab/monster/MonsterIconStartView.h"
#include "screens/mall/treasure/OpenTreasureView.h"

#include <algorithm>
#include <any>

namespace {
const char* kGradientCellId = "GradientCell";
// Tower ids of the two boxes that belong to no tower; they go first in the switch and get no
// treasure tile.
constexpr int kSpecialBox = 10000;
constexpr int kDungeonBox = 10001;
constexpr float kGridTop = 150;

// The spacing that spreads a full row of the layout's items across the width. Given as the layout's
// least spacing, it stands every row in the same columns: the layout packs a last row with room left
// at its least spacing, off the columns of the rows above.
float fullRowSpacing(float width, const platform::FlowLayout& layout)
{
    const float across = width - layout.sectionInset.left - layout.sectionInset.right;
    const float item = layout.itemSize.width;
    const float least = layout.minimumInteritemSpacing;
    // Counts the columns that fit at the least spacing. Take a 359-point width with 96-wide items
    // and spacing 1: int(360 / 97) gives 3 columns, and the spacing becomes (359 − 288) / 2 =
    // 35.5.
    const int columns = std::max(1, int((across + least) / (item + least)));
    return columns > 1 ? (across - float(columns) * item) / float(columns - 1) : least;
}

// Registers the controller with the view factory during static initialisation. An int passed on
// creation is taken as the starting tower id; any other object gets the default construction.
const bool callRegistered = [] {
    auto controllerClass = ControllerClass::of<CallController>("CallController");
    controllerClass.createWithObject = [](const std::any& object) -> std::shared_ptr<ControllerBase> {
        if (auto* towerId = std::any_cast<int>(&object)) return ControllerBase::alloc<CallController>(*towerId);
        return ControllerBase::alloc<CallController>();
    };
    ViewFactory::registerClass(ViewTypeCall, controllerClass);
    return true;
}();
}  // namespace

bool CallController::isFrontBox(int towerId) const
{
    return towerId == kSpecialBox || towerId == kDungeonBox;
}

std::shared_ptr<CallController> CallController::self()
{
    return std::static_pointer_cast<CallController>(shared_from_this());
}

void CallController::initUI()
{
    // Start time for the timing logs in viewDidAppear and startAnimal.
    _times = GameTimer::getCurrentTime();
    platform::Log::info("init call.");
    CommonBaseController::initUI();
    _isClosing = false;
    // -1 clears any summon choice left from before.
    GameData::shareInstance()->callMonsterId = -1;
    const platform::Size size = view()->bounds().size;
    _callView = platform::View::make(platform::Rect{0, 0, size.width, size.height});
    view()->addSubview(_callView);
    if (auto blur = HttpImageCache::getHttpImage("lab_bg_blur")) {
        auto background = std::make_shared<platform::ImageView>(blur);
        background->setFrame({0, 0, size.width, size.height});
        background->setContentMode(platform::ContentMode::Center);
        _callView->addSubview(background);
    }
    _cardViewArray.clear();
    // The switch must be built here, because initTopSwtich fills _boxsArray, which the
    // getTowerBoxIndex lookup below reads.
    initTopSwtich();
    for (auto& product : GameMarket::shareInstance()->products())
        if (product->productType == GameProduct::typeTreasure) _treasureProduct = product;

    auto gameData = GameData::shareInstance();
    // Picks the tower id passed on creation, then the player's current tower, then 1; a tower with
    // no box falls back to index 0.
    const int towerId = _initTowerId >= 1 ? _initTowerId : (gameData->getTowerId() >= 1 ? gameData->getTowerId() : 1);
    int index = getTowerBoxIndex(towerId);
    if (index == -1) index = 0;
    // initCardArray reads the switch's selection, so the index must be set first.
    if (_topSwitch->getSelectIndex() != index) _topSwitch->setSelectIndex(index, false);
    resetTopEnable();
    resetTopNew();
    initCardArray();

    platform::FlowLayout layout;
    layout.minimumInteritemSpacing = 1;
    layout.minimumLineSpacing = 3;
    layout.sectionInset = {0, 8, 0, 8};
    layout.itemSize = {96, 102};
    layout.footerReferenceSize = {size.width, 25};
    // Replaces the least spacing with the full-row spacing, so a short last row keeps the columns
    // of the rows above.
    layout.minimumInteritemSpacing = fullRowSpacing(size.width, layout);
    _collectionView = std::make_shared<platform::CollectionView>(platform::Rect{0, kGridTop, size.width, size.height - kGridTop}, layout);
    _collectionView->setBackgroundColor(platform::Color::clear());
    _collectionView->showsVerticalScrollIndicator = false;
    // The bottom inset of 154 matches the info panel's base height, so the last row can scroll
    // above an open panel.
    _collectionView->setContentInset({0, 0, 154, 0});
    // Scrolling stays off while the player is in the tutorial.
    _collectionView->setScrollEnabled(!gameData->isNewer);
    _collectionView->registerCell(kGradientCellId, [] { return std::make_shared<platform::CollectionViewCell>(); });
    _collectionView->dataSource = std::static_pointer_cast<platform::CollectionViewDataSource>(self());
    _collectionView->setDelegate(std::static_pointer_cast<platform::CollectionViewDelegate>(self()));
    view()->addSubview(_collectionView);

    std::weak_ptr<CallController> weakSelf = self();
    _btnClose = CreateButton::popCloseButton(45, 270, platform::Owner::of(weakSelf), [this](platform::Control&) { buttonCloseClick(); });
    _btnClose->setFrame({size.width - 95, 40, 55, 45});
    _btnClose->setBackgroundColor(platform::Color::clear());
    _btnClose->setInsets(_btnClose->contentEdgeInsets, _btnClose->titleEdgeInsets, {});
    _callView->addSubview(_btnClose);
    // The switch stays hidden until startAnimal reveals and animates it.
    _topSwitch->setHidden(true);
}

void CallController::viewWillAppear(bool animated)
{
    CommonBaseController::viewWillAppear(animated);
    ViewManager::shareInstance()->bottomBarView()->setHidden(true);
}

void CallController::viewDidAppear(bool animated)
{
    platform::Log::info(platform::format("viewDidAppear.time:%lld", {GameTimer::getCurrentTime() - _times}));
    CommonBaseController::viewDidAppear(animated);
}

void CallController::startAnimal()
{
    CommonBaseController::startAnimal();
    _topSwitch->setHidden(false);
    _topSwitch->startAnimal();
    const platform::Size size = view()->bounds().size;
    // Moves the grid below the screen and the close button past its right edge, so that both can
    // slide in.
    _collectionView->setFrame({0, size.height, size.width, size.height - kGridTop});
    platform::Rect close = _btnClose->frame();
    close.origin.x = size.width;
    _btnClose->setFrame(close);
    platform::AnimationTiming slide;
    slide.duration = 0.3;
    slide.curve = platform::AnimationCurve::EaseOut;
    auto grid = _collectionView;
    std::weak_ptr<CallController> weakSelf = self();
    // The close button slides in only after the grid finishes, with the same 0.3-second ease-out;
    // it ends with 10 of its points past the right edge.
    platform::View::animate(slide, [grid, size] { grid->setFrame({0, kGridTop, size.width, size.height - kGridTop}); }, [weakSelf, slide, size](bool) {
        auto self = weakSelf.lock();
        if (!self) return;
        auto button = self->_btnClose;
        platform::View::animate(slide, [button, size] {
            platform::Rect frame = button->frame();
            frame.origin.x = size.width - frame.size.width + 10;
            button->setFrame(frame);
        });
        platform::Log::info(platform::format("callview end animal:%lld", {GameTimer::getCurrentTime() - self->_times}));
    });
}

void CallController::initTopSwtich()
{
    TopSwitch::Images images, selectedImages, backgrounds, selectedBackgrounds;
    _boxsArray.clear();
    for (auto& box : GameData::shareInstance()->boxs) {
        // Endless and dungeon boxes are inserted at the front and all others appended, so the
        // front boxes come first (the later of them first) and the towers follow in GameData
        // order. The two image lists track the same positions, while the backgrounds are all the
        // same image and are simply appended.
        const size_t position = isFrontBox(box->towerId) ? 0 : images.size();
        _boxsArray.insert(_boxsArray.begin() + std::ptrdiff_t(position), box);
        images.insert(images.begin() + std::ptrdiff_t(position), ImageService::load(platform::format("call_switch_%d", {box->towerId})));
        selectedImages.insert(selectedImages.begin() + std::ptrdiff_t(position), ImageService::load(platform::format("call_switch_%d_sel", {box->towerId})));
        backgrounds.push_back(ImageService::load("call_switch_item_top"));
        selectedBackgrounds.push_back(ImageService::load("call_switch_item_bg_sel"));
    }
    _topSwitch = TopSwitch::initWithDicData<CallTopSwitch>({0, 50, view()->bounds().size.width, 105}, {}, 0, 20, images, selectedImages,
                                                           backgrounds, selectedBackgrounds);
    _topSwitch->setDelegate(std::static_pointer_cast<TopSwitchDelegate>(self()));
    _callView->addSubview(_topSwitch);
}

void CallController::resetTopEnable()
{
    const int towerId = GameData::shareInstance()->getTowerId();
    // An empty box is disabled whatever its tower; a box with cards opens once its tower id is at
    // most the player's current tower.
    for (size_t i = 0; i < _boxsArray.size(); ++i) {
        auto& box = _boxsArray[i];
        if (!box->monsters.empty())
            // The boxes of the endless tower and the dungeons hold no tower's progress: open once they hold cards.
            _topSwitch->setButtonEnableIndex(getTowerBoxIndex(box->towerId),
                                             box->towerId == kSpecialBox || box->towerId == kDungeonBox || box->towerId <= towerId);
        else
            _topSwitch->setButtonEnableIndex(long(i), false);
    }
}

void CallController::resetTopNew()
{
    for (auto& box : GameData::shareInstance()->boxs) {
        // A box shows the new mark while any of its cards is still unseen.
        const bool hasNew = std::any_of(box->monsters.begin(), box->monsters.end(), [](const auto& card) { return card->isNew; });
        _topSwitch->showNewAtIndex(getTowerBoxIndex(box->towerId), hasNew);
    }
}

int CallController::getTowerBoxIndex(int towerId) const
{
    for (size_t i = 0; i < _boxsArray.size(); ++i)
        if (_boxsArray[i]->towerId == towerId) return int(i);
    return -1;
}

std::shared_ptr<MonsterBox> CallController::getCurrentBox() const
{
    const int index = _topSwitch ? _topSwitch->getSelectIndex() : -1;
    // Returns null when no valid box is selected, and callers treat that as an empty box.
    if (index < 0 || size_t(index) >= GameData::shareInstance()->boxs.size() || size_t(index) >= _boxsArray.size()) return nullptr;
    return _boxsArray[size_t(index)];
}

void CallController::initCardArray()
{
    auto box = getCurrentBox();
    _cardArray = box ? box->getMonsterArray() : std::vector<std::shared_ptr<MonsterCard>>{};
}

void CallController::unselectCardView()
{
    if (auto icon = _selectCardView.lock()) icon->setIsSelected(false);
}

void CallController::resetCallScroll()
{
    // Remembers the selected monster id so that cellForItem can mark that card selected again
    // after the reload.
    _tmpSelectCardId = -1;
    if (auto icon = _selectCardView.lock()) {
        icon->setIsSelected(false);
        if (auto card = icon->getMonsterCard()) _tmpSelectCardId = card->monsterId;
    }
    initCardArray();
    if (_collectionView) _collectionView->reloadData();
}

int CallController::numberOfItems(platform::CollectionView&, int)
{
    auto box = getCurrentBox();
    // Endless and dungeon boxes have no treasure tile; any other box, or no box at all, gets one
    // extra item after the cards.
    const bool hasTreasure = !box || !isFrontBox(box->towerId);
    return int(_cardArray.size()) + (hasTreasure ? 1 : 0);
}

std::shared_ptr<platform::CollectionViewCell> CallController::cellForItem(platform::CollectionView& collectionView, platform::IndexPath indexPath)
{
    auto cell = collectionView.dequeueReusableCell(kGradientCellId, indexPath);
    cell->setBackgroundColor(platform::Color::clear());
    // A reused cell may already hold a card icon, found here by tag, or the single shared treasure
    // view.
    auto icon = std::dynamic_pointer_cast<MonsterIconStartView>(cell->sharedViewWithTag(kCardIconTag));
    const size_t item = size_t(indexPath.item);
    if (item < _cardArray.size()) {
        // The treasure view moves between cells, so a cell now showing a card gives it up.
        if (_treasureView && _treasureView->superview() == cell.get()) {
            _treasureView->removeFromSuperview();
            _treasureView->setHidden(true);
        }
        auto card = _cardArray[item];
        if (icon) {
            icon->setHidden(false);
            // _cardViewArray lists each icon once, so the new-mark updates in showCardInfo reach
            // every icon in it.
            if (std::find(_cardViewArray.begin(), _cardViewArray.end(), icon) == _cardViewArray.end()) _cardViewArray.push_back(icon);
            icon->resetMonsterCard(card);
        } else {
            icon = MonsterIconStartView::initWithFront({0, 0, 96, 102});
            icon->setupWithMonsterCard(card);
            icon->setDelegate(std::static_pointer_cast<MonsterIconViewDelegate>(self()));
            icon->setTag(kCardIconTag);
            icon->setHidden(false);
            icon->setNewImgShow(card->isNew);
            _cardViewArray.push_back(icon);
            cell->addSubview(icon);
        }
        icon->setIsSelected(false);
        // Restores the selection saved by resetCallScroll.
        if (card->monsterId == _tmpSelectCardId) {
            _selectCardView = icon;
            icon->setIsSelected(true);
        }
        return cell;
    }
    if (icon) {
        // A cell turning into the treasure tile hides its icon and drops it from _cardViewArray.
        _cardViewArray.erase(std::remove(_cardViewArray.begin(), _cardViewArray.end(), icon), _cardViewArray.end());
        icon->setHidden(true);
    }
    if (!_treasureView) {
        // Only one treasure view is ever created: 174 points on tablets, 96 otherwise.
        const float side = platform::Device::current().isTablet() ? 174 : 96;
        _treasureView = createTreasureView({0, 0, side, side});
        _treasureView->setTag(kTreasureTag);
    } else {
        _treasureView->removeFromSuperview();
    }
    _treasureView->setHidden(false);
    cell->addSubview(_treasureView);
    return cell;
}

std::shared_ptr<platform::View> CallController::createTreasureView(platform::Rect frame)
{
    std::weak_ptr<CallController> weakSelf = self();
    auto button = CreateButton::popNormalButton(frame, platform::Owner::of(weakSelf), [this](platform::Control&) { treasureClick(); }, "", "", "",
                                                "", "");
    const platform::Size size = frame.size;
    for (const char* name : {"lab_treasure_bg", "lab_treasure_icon"}) {
        auto image = std::make_shared<platform::ImageView>(ImageService::load(name));
        const platform::Size own = image->bounds().size;
        // The background and icon are centred at their natural size.
        image->setFrame({(size.width - own.width) / 2, (size.height - own.height) / 2, own.width, own.height});
        button->addSubview(image);
    }
    // A non-interactive price plate, 81 by 30, along the tile's lower edge.
    auto plate = CreateButton::popNormalButton({7, size.height - 28, 81, 30}, {}, {}, "", "", "pop_btn", "pop_btn_sel", "");
    plate->setBackgroundColor(platform::Color::clear());
    plate->setUserInteractionEnabled(false);
    const std::string price = platform::format("%.0f", {double(_treasureProduct ? _treasureProduct->price : 0)});
    const platform::Font font = UiEdition::font(13, 13, UiEdition::kTrebuchet);
    const platform::Size text = TextMeasure::getTextSize(price, font);
    auto crystal = std::make_shared<platform::ImageView>(ImageService::load("crystal_element_icon"));
    const platform::Size icon = crystal->bounds().size;
    const float labelWidth = text.width + 4;
    const float labelHeight = text.height + 4;
    // The label and crystal icon are centred together on the plate with a 2-point gap and raised 2
    // points; a 30-wide label and 20-wide icon start at (81 − 30 − 20 − 2) / 2 = 14.5.
    auto label = CreateLable::CreateStrokeLable({(81 - labelWidth - icon.width - 2) / 2, (30 - labelHeight) / 2 - 2, labelWidth, labelHeight},
                                                platform::Color::white(), 14, platform::Color::rgb(157, 56, 0), 2, price, false,
                                                platform::TextAlignment::Center);
    plate->addSubview(label);
    crystal->setFrame({label->frame().origin.x + labelWidth + 2, (30 - icon.height) / 2 - 2, icon.width, icon.height});
    plate->addSubview(crystal);
    button->addSubview(plate);
    return button;
}

void CallController::treasureClick()
{
    if (!_treasureProduct) return;
    const float price = _treasureProduct->price;
    // With too few crystals, the top-up alert opens before any confirmation.
    if (price > float(GameData::shareInstance()->getToken())) {
        alertNeedMoreCrystal();
        return;
    }
    auto product = _treasureProduct;
    std::weak_ptr<CallController> weakSelf = self();
    auto box = PopMsgView::initCostCrystalPop(platform::format(GameBase::getLocalString("buyItemConfirm"), {product->productName}), int(price));
    // Only answer 1 buys. buyTreasure runs before the screen is checked, and the result popup
    // needs both the cards and the screen.
    box->showView([weakSelf, product](int answer) {
        if (answer != 1) return;
        auto cards = GameMarket::shareInstance()->buyTreasure(product);
        auto self = weakSelf.lock();
        if (!cards || !self) return;
        auto popup = PopViewBase::create<OpenTreasureView>();
        popup->setDelegate(std::static_pointer_cast<InfoViewDelegate>(self));
        popup->setup(product->productType == GameProduct::typeRuneTreasure, *cards, product);
        popup->showView();
    });
}

std::shared_ptr<MonsterCard> CallController::getCardById(int monsterId) const
{
    for (auto& card : _cardArray)
        if (card->monsterId == monsterId) return card;
    return nullptr;
}

void CallController::postTutorial(const char* name)
{
    // Posts a tutorial notification with this controller as the sender.
    platform::NotificationCenter::defaultCenter().post(name, shared_from_this());
}

void CallController::onMonsterItemClick(MonsterIconView* iconView, int monsterId, int cardState)
{
    const bool newer = GameData::shareInstance()->isNewer != 0;
    if (newer) postTutorial("NotifyHideToturialArrow");
    // A collected card other than the current one becomes the selection; any other tap, including
    // tapping the selected card again, clears the selection.
    if (cardState == MonsterCard::stateCollected && monsterId != _selMonsterId) {
        unselectCardView();
        _selMonsterId = monsterId;
        _selectCardView.reset();
        if (iconView) {
            auto icon = std::static_pointer_cast<MonsterIconView>(iconView->shared_from_this());
            _selectCardView = icon;
            icon->setIsSelected(true);
        }
        // closeCardInfo returns true only when no panel was open. Otherwise the new card's panel
        // opens from the slide-out completion, because _showNextInfo was set, and the tutorial
        // notice is posted only in the immediate case.
        if (closeCardInfo(true)) {
            showCardInfo(getCardById(_selMonsterId));
            if (newer) postTutorial("NotifyToturialNext");
        }
        return;
    }
    clearSelectMonster();
}

void CallController::clearSelectMonster()
{
    // 0 means nothing is selected.
    if (_selMonsterId == 0) return;
    closeCardInfo(false);
    unselectCardView();
    _selMonsterId = 0;
    _selectCardView.reset();
}

void CallController::showCardInfo(const std::shared_ptr<MonsterCard>& card)
{
    if (!card) return;
    // Opening a card marks it as seen, clears its new mark on every listed icon showing it, and
    // refreshes the switch marks.
    if (card->isNew) {
        card->isNew = false;
        for (auto& icon : _cardViewArray)
            if (icon->getMonsterCard() && icon->getMonsterCard()->monsterId == card->monsterId) icon->setNewImgShow(false);
        resetTopNew();
    }
    const platform::Size size = view()->bounds().size;
    // The panel is 179 high for a card that is mixed and not yet called, and 154 otherwise.
    const float height = card->isCalled ? 154 : (card->isMix ? 179 : 154);
    _infoView = CardInfoView::initWithData({0, size.height - 154, size.width, height}, card, false, false, self());
    _infoView->setDelegate(std::static_pointer_cast<CardInfoViewDelegate>(self()));
    view()->addSubview(_infoView);
    // Starts the panel just below the screen and slides it up onto the bottom edge in 0.25
    // seconds.
    _infoView->setFrame({0, size.height, size.width, height});
    auto panel = _infoView;
    platform::View::animate(0.25, [panel, size, height] { panel->setFrame({0, size.height - height, size.width, height}); });
}

bool CallController::closeCardInfo(bool showNext)
{
    // true means nothing needed closing, so the caller may show a panel right away.
    if (!_infoView) return true;
    _showNextInfo = showNext;
    // Already sliding out: the card tapped meanwhile waits for the slide to end.
    if (_isClosing) return false;
    _isClosing = true;
    const platform::Size size = view()->bounds().size;
    auto panel = _infoView;
    // The slide-out uses the base height of 154 whatever height the panel had.
    panel->setFrame({0, size.height - 154, size.width, 154});
    std::weak_ptr<CallController> weakSelf = self();
    platform::View::animate(0.25, [panel, size] { panel->setFrame({0, size.height, size.width, 154}); }, [weakSelf, panel](bool) {
        panel->removeFromSuperview();
        auto self = weakSelf.lock();
        if (!self) return;
        // Clears _infoView only if it still holds this panel.
        if (self->_infoView == panel) self->_infoView.reset();
        self->_isClosing = false;
        // Opens the panel for the card selected during the slide, if a later call asked for it.
        if (self->_showNextInfo) self->showCardInfo(self->getCardById(self->_selMonsterId));
    });
    return false;
}

void CallController::onItemClick(CardInfoView*, const std::shared_ptr<MonsterCard>& card)
{
    if (!card) return;
    auto gameData = GameData::shareInstance();
    auto extend = GameData::extendInstance();
    const int monsterId = card->monsterId;
    // The checks run in order: monster already in a slot, no free or unlockable slot, missing
    // recipe materials for a first recipe summon, then missing energy. The first check that fails
    // shows its message and stops.
    if (gameData->getSlotMonster(monsterId)) {
        showGameMsg("callRepeatMsg", 0, PopMsgView::SureOnly, nullptr);
        return;
    }
    if (!extend->checkExistEmptySlot() && !extend->checkUnlockSlotLevel()) {
        showGameMsg("noEmptySlotCall", 0, PopMsgView::SureOnly, nullptr);
        return;
    }
    if (card->isFirstRecipeCall()) {
        auto recipe = GameInfo::shareInstance()->getGameRecipe(monsterId);
        // Both recipe materials must exist and pass checkSlotCall, and the first one that fails
        // names its monster in the message. A missing recipe makes both ids 0.
        for (int material : {recipe ? recipe->material1 : 0, recipe ? recipe->material2 : 0}) {
            auto materialCard = gameData->getMonsterCard(material);
            if (materialCard && materialCard->checkSlotCall()) continue;
            auto monster = GameInfo::shareInstance()->getGameMonster(materialCard ? materialCard->monsterId : material);
            showGameMsg(platform::format(GameBase::getLocalString("mixMissMonsterMsg"), {monster ? monster->getMonsterName() : std::string()}), 0,
                        PopMsgView::SureOnly, nullptr);
            return;
        }
    }
    // Every summon the lab charges energy for is tested for that energy here.
    if (!card->isFirstRecipeCall() && !gameData->checkCallEnergy(monsterId, 0)) {
        showGameMsg("callMissEnergyMsg", 0, PopMsgView::SureAndCancel, [](int answer) {
            if (answer == 1) ViewManager::shareInstance()->showView(ViewTypeCollect, false);
        });
        return;
    }
    // A free slot summons at once; otherwise a slot is offered at its unlock price in crystals.
    if (extend->checkExistEmptySlot()) {
        closeWithCall(monsterId);
        return;
    }
    buySlotAndCall(monsterId, extend->getUnlockToken());
}

void CallController::buySlotAndCall(int monsterId, int cost)
{
    std::weak_ptr<CallController> weakSelf = self();
    showGameMsg(platform::format(GameBase::getLocalString("noEmptySlotCall1", cost), {cost}), cost, PopMsgView::CostCrystal,
                [weakSelf, monsterId, cost](int answer) {
                    auto self = weakSelf.lock();
                    if (answer != 1 || !self) return;
                    // A failed unlock is treated as too few crystals.
                    if (GameData::shareInstance()->unlockGameSlot(cost)) {
                        self->closeWithCall(monsterId);
                        return;
                    }
                    self->alertNeedMoreCrystal();
                });
}

void CallController::closeWithCall(int monsterId)
{
    // The chosen id is left in GameData, and the flag set, before switching to the post-summon lab
    // view; the close button passes -1.
    GameData::shareInstance()->callMonsterId = monsterId;
    GameData::extendInstance()->isCallMonster = true;
    ViewManager::shareInstance()->showView(ViewTypeLabAfterCall, false);
}

void CallController::buttonCloseClick()
{
    SoundEngine::shareInstance()->playSound(4);
    closeWithCall(-1);
}

void CallController::switchButtonTouch(TopSwitch*, long)
{
    // Changing box drops the selection and any open panel, then reloads the grid with the new
    // box's cards.
    clearSelectMonster();
    resetCallScroll();
}

void CallController::lockedButtonTouch(TopSwitch*, long index)
{
    if (index < 0 || size_t(index) >= _boxsArray.size()) return;
    const auto& box = _boxsArray[size_t(index)];
    auto tower = GameInfo::shareInstance()->getGameTower(box->towerId);
    // A locked box with no cards, or whose tower is unknown, gets the empty message; otherwise the
    // message names the tower to reach.
    if (box->monsters.empty() || !tower) showGameMsg("callBoxEmptyMsg", 0, PopMsgView::SureOnly, nullptr);
    else showGameMsg(platform::format(GameBase::getLocalString("callBoxLockedMsg"), {tower->getTowerName()}), 0, PopMsgView::SureOnly, nullptr);
}

void CallController::onInfoViewClosed()
{
    resetTopNew();
    resetCallScroll();
}

void CallController::scrollViewDidScroll(platform::ScrollView&)
{
    // Scrolling closes the panel without opening another and clears the selection; a slide-out
    // already running is left alone.
    if (_isClosing) return;
    closeCardInfo(false);
    unselectCardView();
    _selectCardView.reset();
}
