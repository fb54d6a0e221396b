/*
 * Shows the runes of one type for the slot monster `_monsterId` in a scrolling three-column grid
 * of tiles. Below the grid are the selected rune's details, a fit/remove button and a break
 * button, and two side tabs switch between types 1 and 2. initUI builds the fixed parts once and
 * ends with switchRuneType, which rebuilds the grid from GameData and selects the first tile;
 * selecting goes through btnRuneItemClick into resetSelectRune, which refreshes the detail view
 * from `_currentSelectRuneId`. Each model change made here (fitting, removal, paid removal,
 * breaking) ends in switchRuneType, so tiles, flags and selection are redrawn from the model
 * rather than patched. A `_monsterId` of -1 still lists the runes, but the fit, break and
 * paid-removal handlers return at once.
 */
#include "screens/lab/rune/RunePanelView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/monster/RuneItem.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRune.h"
#include "platform/foundation/Format.h"
#include "screens/lab/alchemy/BreakView.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "screens/lab/rune/RuneItemView.h"

// The registry's default instance has no monster (-1) and opens on type 1.
POPUP_CLASS_REGISTER_WITH(RunePanelView, [] { return RunePanelView::initWithData(-1, 1); });

namespace {
constexpr float kContainerWidth = 252;
constexpr float kRowHeight = 62;
const platform::Color kDescColor = platform::Color::rgb(110, 31, 6);

// Rows needed for `count` tiles at three per row, rounded up: 7 tiles give (7+2)/3 = 3 rows, and 0
// tiles give 0.
int rowsFor(size_t count)
{
    return int((count + 2) / 3);
}
}  // namespace

std::shared_ptr<RunePanelView> RunePanelView::initWithData(int monsterId, int runeType)
{
    return PopViewBase::create<RunePanelView>(monsterId, runeType);
}

// shared_from_this needs the panel to be owned by a shared_ptr already, so this works only on
// instances made through PopViewBase::create; it backs the weak references handed to buttons and
// dialogs.
std::shared_ptr<RunePanelView> RunePanelView::self()
{
    return std::static_pointer_cast<RunePanelView>(shared_from_this());
}

// Looked up on each call rather than cached, so every check sees the monster's current runes;
// callers treat a null result as no monster.
std::shared_ptr<SlotInfo> RunePanelView::slot() const
{
    return GameData::shareInstance()->getSlotMonster(_monsterId);
}

void RunePanelView::initUI()
{
    PopViewBase::initUI();
    const platform::Size size = bounds().size;
    const bool english = UiEdition::isEnVersion();
    // English text needs a taller panel: 405 points against 320.
    const float height = english ? 405 : 320;
    // Centred in the popup and nudged 5 points right: with a 400-point-wide popup, x is
    // (400-252)/2+5 = 79.
    auto container = platform::View::make(platform::Rect{(size.width - kContainerWidth) / 2 + 5, (size.height - height) / 2, kContainerWidth, height});
    _viewRect = container->frame();
    _isTouchOutside = true;
    _isTouchClose = true;
    auto backgroundView = std::make_shared<platform::ImageView>(ImageService::loadStretchable("ach_list_bg", 30, 50));
    backgroundView->setFrame(container->bounds());
    container->addSubview(backgroundView);
    auto titleBar = std::make_shared<platform::ImageView>(ImageService::load("update_top_title"));
    const platform::Size bar = titleBar->bounds().size;
    titleBar->setFrame({(kContainerWidth - bar.width) / 2, 9, bar.width, bar.height});
    container->addSubview(titleBar);
    _lblTitle = std::make_shared<platform::Label>(platform::Rect{titleBar->frame().origin.x + 5, 9, 74, 22});
    _lblTitle->setTextColor(platform::Color::white());
    _lblTitle->setTextAlignment(platform::TextAlignment::Center);
    _lblTitle->setBackgroundColor(platform::Color::clear());
    // The title font size is fitted so a fixed localized reference string fits 74 points, starting
    // from 14; non-English text then uses one point less.
    const float fontSize = TextMeasure::getSimpleFontFixSize(GameBase::getLocalString("我的账号"), 74, 14);
    if (english) {
        _lblTitle->setFont(platform::Font(UiEdition::kEnglishFont, fontSize));
        _lblTitle->setAdjustsFontSizeToFitWidth(true);
    } else {
        _lblTitle->setFont(platform::Font::systemFont(fontSize - 1));
    }
    container->addSubview(_lblTitle);
    // The button handlers capture the raw `this` and are registered under an owner built from a
    // weak reference to the panel.
    std::weak_ptr<RunePanelView> weakSelf = self();
    auto owner = platform::Owner::of(weakSelf);
    container->addSubview(CreateButton::bgButton({kContainerWidth - 35, 3, 26, 27}, owner, [this](platform::Control&) { btnCloseClick(); },
                                                 "pop_btn_close", "", ""));
    // The grid area spans y 44 to 230, where the bottom detail view begins.
    _srollView = std::make_shared<platform::ScrollView>(platform::Rect{0, 44, kContainerWidth, 186});
    _srollView->pagingEnabled = false;
    _srollView->showsHorizontalScrollIndicator = false;
    _srollView->showsVerticalScrollIndicator = false;
    _srollView->setBackgroundColor(platform::Color::clear());
    container->addSubview(_srollView);
    initBottomView(*container);
    _labEmpty = CreateLable::CreateSimpleLable({0, 252, kContainerWidth, 30}, kDescColor, 13, "", false, platform::TextAlignment::Center);
    _labEmpty->setHidden(true);
    container->addSubview(_labEmpty);
    addSubview(container);

    // The type tabs sit 40 points left of the container, mostly outside it, so they are added to
    // the popup itself rather than to the container.
    const platform::Point origin = container->frame().origin;
    _btnRune1 = CreateButton::iconButton({origin.x - 40, origin.y + 45, 45, 45}, owner, [this](platform::Control&) { btnRuneClick1(); }, "rune_btn_2",
                                         "", "");
    _btnRune1->setImage(ImageService::load("rune_btn_down_2"), platform::ControlState::Selected);
    _btnRune1->setInsets({}, {}, {5, 15, 0, 0});
    addSubview(_btnRune1);
    _btnRune2 = CreateButton::iconButton({origin.x - 40, origin.y + 88, 45, 45}, owner, [this](platform::Control&) { btnRuneClick2(); }, "rune_btn_1",
                                         "", "");
    _btnRune2->setImage(ImageService::load("rune_btn_down_1"), platform::ControlState::Selected);
    _btnRune2->setInsets({}, {}, {-5, 15, 0, 0});
    addSubview(_btnRune2);
    // Fills the grid and selects the first rune of the starting type; this needs the tabs, title,
    // scroll view and bottom view built above.
    switchRuneType(_runeType);
}

void RunePanelView::initBottomView(platform::View& container)
{
    // Hidden until resetSelectRune finds a rune to describe.
    _bottomInfoView = platform::View::make(platform::Rect{10, 230, 300, 232});
    _bottomInfoView->setHidden(true);
    _btnSelectRune = std::make_shared<platform::Button>(platform::Rect{0, 8, 50, 50});
    _btnSelectRune->setBackgroundImage(ImageService::load("rune_item_bg"));
    // Shows only the selected rune's image and takes no touches.
    _btnSelectRune->setUserInteractionEnabled(false);
    _flagView = std::make_shared<platform::ImageView>(ImageService::load("rune_item_done"));
    const platform::Size mark = _flagView->bounds().size;
    // The fitted mark hangs over the top-right corner of the 50-point slot, 3 points past its
    // right edge and 2 above it.
    _flagView->setFrame({50 - mark.width + 3, -2, mark.width, mark.height});
    _flagView->setHidden(true);
    _btnSelectRune->addSubview(_flagView);
    _bottomInfoView->addSubview(_btnSelectRune);
    _labName = CreateLable::CreateStrokeLable({60, 10, 100, 15}, platform::Color::black(), 12, platform::Color::rgb(93, 51, 27), 1.2, "", false,
                                              platform::TextAlignment::Left);
    _bottomInfoView->addSubview(_labName);
    _labLevel = CreateLable::CreateSimpleLable({60, 26, 100, 55}, kDescColor, 12, "", false, platform::TextAlignment::Left);
    // Zero lines lets the description wrap; its height is set from the measured text in
    // resetSelectRune.
    _labLevel->setNumberOfLines(0);
    _bottomInfoView->addSubview(_labLevel);
    std::weak_ptr<RunePanelView> weakSelf = self();
    auto owner = platform::Owner::of(weakSelf);
    // Its title starts empty and is set to add or remove in resetSelectRune.
    _btnCall = CreateButton::popSmallButtonWithFrame({160, 6, 64, 35}, owner, [this](platform::Control&) { CallButtonTouch(); }, "");
    _bottomInfoView->addSubview(_btnCall);
    _btnDecompose = CreateButton::popSmallButtonWithFrame({160, 44, 64, 35}, owner, [this](platform::Control&) { DecomposeButtonTouch(); },
                                                          GameBase::getLocalString("btnDecomposeTitle"));
    _bottomInfoView->addSubview(_btnDecompose);
    container.addSubview(_bottomInfoView);
}

void RunePanelView::switchRuneType(int runeType)
{
    _runeType = runeType;
    _btnRune1->setSelected(runeType == 1);
    _btnRune2->setSelected(runeType != 1);
    _lblTitle->setText(GameBase::getLocalString(runeType == 1 ? "rune1Title" : "rune2Title"));
    // Old tiles and row images are removed from the scroll view before the lists are cleared;
    // clearing the lists alone would leave them on screen under the new grid.
    for (auto& tile : _runeButtons) tile->removeFromSuperview();
    for (auto& line : _lines) line->removeFromSuperview();
    _runeButtons.clear();
    _lines.clear();
    _items = GameData::extendInstance()->getRuneArrayByType(runeType, _monsterId);
    // At least three rows of background are drawn even for fewer runes, so a short list still
    // fills the visible area.
    const int rows = std::max(3, rowsFor(_items.size()));
    auto lineImage = ImageService::load("rune_line_bg");
    auto hline = ImageService::load("rune_hline");
    for (int row = 0; row < rows; ++row) {
        auto line = std::make_shared<platform::ImageView>(lineImage);
        const platform::Size size = line->bounds().size;
        line->setFrame({(kContainerWidth - size.width) / 2, kRowHeight * float(row), size.width, size.height});
        _srollView->addSubview(line);
        _lines.push_back(line);
        // The two dividers separate the three 77-point columns, which start at x 10: 10+77 = 87
        // and 87+77 = 164.
        for (float x : {87.f, 164.f}) {
            auto divider = std::make_shared<platform::ImageView>(hline);
            const platform::Size dividerSize = divider->bounds().size;
            divider->setFrame({x, line->frame().origin.y + (size.height - dividerSize.height) / 2, dividerSize.width, dividerSize.height});
            _srollView->addSubview(divider);
            _lines.push_back(divider);
        }
    }
    auto monster = slot();
    std::weak_ptr<RunePanelView> weakSelf = self();
    for (size_t i = 0; i < _items.size(); ++i) {
        // Tile i sits at column i%3 and row i/3, so tile 4 goes to x 87, y 62.
        auto tile = RuneItemView::initWithData({10 + 77 * float(i % 3), kRowHeight * float(i / 3), 77, 58}, _items[i]);
        tile->btnRune()->addTarget(platform::ControlEvent::TouchUpInside, [this](platform::Control& sender) { btnRuneItemTouch(sender); },
                                   platform::Owner::of(weakSelf));
        // The fitted flag shows only when a slot monster exists and carries this rune.
        tile->resetRuneFlag(monster && monster->checkHaveRune(_items[i]->runeId));
        _srollView->addSubview(tile);
        _runeButtons.push_back(tile);
    }
    // Selects the first tile, or clears the selection to id 0 when the type has no runes.
    btnRuneItemClick(_runeButtons.empty() ? nullptr : _runeButtons.front()->btnRune().get());
    // Content height follows the real number of rows, not the three-row minimum, and the grid
    // scrolls back to the top on every switch.
    _srollView->setContentSize({_srollView->bounds().size.width, kRowHeight * float(rowsFor(_items.size()))});
    _srollView->setContentOffset({0, 0}, false);
}

void RunePanelView::btnRuneItemTouch(platform::Control& button)
{
    SoundEngine::shareInstance()->playSound(4);
    btnRuneItemClick(&button);
}

void RunePanelView::btnRuneItemClick(platform::Control* button)
{
    // Every tile is deselected first, so at most one stays highlighted.
    for (auto& tile : _runeButtons) tile->btnRune()->setSelected(false);
    if (button) {
        // Tiles tag their button with RuneItemView::kButtonTagBase plus the rune id, so
        // subtracting the base recovers the id.
        _currentSelectRuneId = button->tag() - RuneItemView::kButtonTagBase;
        button->setSelected(true);
    } else {
        _currentSelectRuneId = 0;
    }
    resetSelectRune();
}

void RunePanelView::resetSelectRune()
{
    auto monster = slot();
    // Without a slot monster the rune counts as not fitted.
    const bool fitted = monster && monster->checkHaveRune(_currentSelectRuneId);
    _labEmpty->setHidden(true);
    // An empty type shows a message built from the current title and hides the detail view.
    if (_items.empty()) {
        _labEmpty->setText(platform::format(GameBase::getLocalString("runeEmptyMsg"), {_lblTitle->text()}));
        _labEmpty->setNumberOfLines(0);
        _labEmpty->setHidden(false);
        _bottomInfoView->setHidden(true);
        return;
    }
    auto rune = GameInfo::shareInstance()->getGameRune(_currentSelectRuneId);
    // An id with no static rune data, including 0, leaves the detail view hidden.
    if (!rune) {
        _bottomInfoView->setHidden(true);
        return;
    }
    _bottomInfoView->setHidden(false);
    _btnSelectRune->setImage(GameMonsterImage::getRuneImage(_currentSelectRuneId));
    _labName->setText(rune->getRuneName());
    _labName->setTextColor(GameMonsterImage::getRarityColor(rune->rarity).value_or(platform::Color::black()));
    _labLevel->setText(rune->getRuneDesc());
    platform::Rect level = _labLevel->frame();
    // The description label takes its measured height at its fixed width, plus 2 points.
    level.size.height = float(TextMeasure::getTextHeight(rune->getRuneDesc(), _labLevel->font(), int(level.size.width)) + 2);
    _labLevel->setFrame(level);
    // The English layout overrides several frames set above and must run after the description
    // text is in place, since it measures that text.
    if (UiEdition::isEnVersion()) applyEnglishLayout();
    auto stock = GameData::extendInstance()->getGameItem(_currentSelectRuneId);
    // Break is shown only when a stock entry exists and its count is not zero.
    _btnDecompose->setHidden(!stock || stock->runeCount == 0);
    _flagView->setHidden(!fitted);
    _btnCall->setButtonText(GameBase::getLocalString(fitted ? "runeBtnRemove" : "runeBtnAdd"));
}

void RunePanelView::applyEnglishLayout()
{
    _labName->setAdjustsFontSizeToFitWidth(true);
    _labLevel->setAdjustsFontSizeToFitWidth(true);
    platform::Rect name = _labName->frame();
    name.origin.y = 7;
    _labName->setFrame(name);
    // The description is measured against the popup's full width, not the grid's.
    const float width = bounds().size.width;
    const float measured = float(TextMeasure::getTextHeight(_labLevel->text(), _labLevel->font(), int(width)));
    _labLevel->setFrame({_labLevel->frame().origin.x, 24, width, measured});
    const float gridWidth = _srollView->bounds().size.width;
    // Both buttons are stacked full-width under the text: with the 252-point grid each is 202
    // points wide, at y 90 and y 130.
    _btnCall->setFrame({15, 90, gridWidth - 50, 35});
    // Each button's title subview, found by PopButton::kTitleTag, is widened to match its button.
    if (auto* title = _btnCall->viewWithTag(PopButton::kTitleTag)) {
        platform::Rect frame = title->frame();
        frame.size.width = gridWidth - 50;
        title->setFrame(frame);
    }
    _btnDecompose->setFrame({15, 130, gridWidth - 50, 35});
    if (auto* title = _btnDecompose->viewWithTag(PopButton::kTitleTag)) title->setFrame({0, -2, gridWidth - 50, 35});
}

void RunePanelView::askRemoveRune()
{
    auto screen = std::dynamic_pointer_cast<CommonBaseController>(ViewManager::shareInstance()->getLastController());
    if (!screen) return;
    std::weak_ptr<RunePanelView> weakSelf = self();
    // The id is captured when the question is asked, so changing the selection before answering
    // does not change which rune is removed.
    const int runeId = _currentSelectRuneId;
    screen->showGameMsg("runeRemoveMsg", [weakSelf, runeId](int answer) {
        auto self = weakSelf.lock();
        // Only answer 1 removes; if the panel was released meanwhile, the weak reference fails and
        // nothing happens.
        if (answer != 1 || !self) return;
        if (auto monster = self->slot()) monster->removeMonsterRune(runeId);
        self->switchRuneType(self->_runeType);
    });
}

void RunePanelView::fitSelected()
{
    if (auto monster = slot()) monster->addRuneToMonster(_currentSelectRuneId);
    switchRuneType(_runeType);
}

void RunePanelView::CallButtonTouch()
{
    // Without a monster there is nothing to fit to.
    if (_monsterId == -1) return;
    SoundEngine::shareInstance()->playSound(4);
    auto monster = slot();
    if (!monster) return;
    const bool fitted = monster->checkHaveRune(_currentSelectRuneId);
    auto rune = GameInfo::shareInstance()->getGameRune(_currentSelectRuneId);
    auto screen = std::dynamic_pointer_cast<CommonBaseController>(ViewManager::shareInstance()->getLastController());
    // A fitted rune can only be taken off here, and only through the confirmation.
    if (fitted) {
        askRemoveRune();
        return;
    }
    std::weak_ptr<RunePanelView> weakSelf = self();
    auto fitOnYes = [weakSelf](int answer) {
        auto self = weakSelf.lock();
        if (answer == 1 && self) self->fitSelected();
    };
    // The id of the rune of the same type the monster already carries; 0 for none, or when the
    // selected rune has no static data.
    const int carried = rune ? monster->getRuneByType(rune->runeType) : 0;
    // Fitting over an existing rune of the same type asks first, naming the rune that will be
    // replaced; without a screen to ask on, nothing happens.
    if (carried >= 1) {
        auto carriedRune = GameInfo::shareInstance()->getGameRune(carried);
        if (screen)
            screen->showGameMsg(platform::format(GameBase::getLocalString("runeAddMsg"), {carriedRune ? carriedRune->getRuneName() : std::string()}),
                                fitOnYes);
        return;
    }
    // Runes of rarity 3 and above ask before fitting; lower ones are fitted at once.
    if (rune && rune->rarity >= 3) {
        if (screen) screen->showGameMsg("runeAddInfo", fitOnYes);
        return;
    }
    fitSelected();
}

void RunePanelView::DecomposeButtonTouch()
{
    if (_monsterId == -1) return;
    auto stock = GameData::extendInstance()->getGameItem(_currentSelectRuneId);
    // Breaking needs a stock entry for the rune.
    if (!stock) return;
    SoundEngine::shareInstance()->playSound(4);
    auto popup = PopViewBase::create<BreakView>();
    // The panel listens both for the break result and for the popup closing, where it redraws the
    // grid.
    popup->setBreakDelegate(std::static_pointer_cast<BreakViewDelegate>(self()));
    popup->setDelegate(std::static_pointer_cast<InfoViewDelegate>(self()));
    popup->setupWithRune(_currentSelectRuneId, stock->runeCount);
    popup->showView();
}

void RunePanelView::onInfoViewClosed()
{
    // switchRuneType resets the selection to the first tile, so the previous id is kept here to
    // restore it.
    const int selected = _currentSelectRuneId;
    switchRuneType(_runeType);
    auto stock = GameData::extendInstance()->getGameItem(selected);
    // If the break used up the last copy, the first tile stays selected.
    if (!stock || stock->runeCount < 1) return;
    // The tile is found by its button tag, kButtonTagBase plus the rune id.
    if (auto* tile = dynamic_cast<platform::Control*>(_srollView->viewWithTag(RuneItemView::kButtonTagBase + selected))) {
        btnRuneItemClick(tile);
        resetSelectRune();
    }
}

void RunePanelView::onConfirmClick(bool yes)
{
    if (_monsterId == -1) return;
    auto screen = std::dynamic_pointer_cast<CommonBaseController>(ViewManager::shareInstance()->getLastController());
    std::weak_ptr<RunePanelView> weakSelf = self();
    const int runeId = _currentSelectRuneId;
    // Declining the paid removal falls back to the free one, which asks again before destroying
    // the rune.
    if (!yes) {
        askRemoveRune();
        return;
    }
    auto rune = GameInfo::shareInstance()->getGameRune(runeId);
    auto gameData = GameData::shareInstance();
    // The fee depends on the rune's rarity, using rarity 0 when the rune has no static data.
    const int cost = GameInfo::configInstance()->getUnloadRuneChip(rune ? rune->rarity : 0);
    // Tokens count as 100 chips each, summed in 64 bits: 30 chips and 2 tokens give 230, enough
    // for a fee of 200.
    if (int64_t(gameData->getChip()) + 100 * int64_t(gameData->getToken()) >= cost) {
        // The fee is charged, then the rune is taken off the monster and put back into the stock
        // before the grid is redrawn.
        gameData->addClip(-cost);
        if (auto monster = slot()) monster->removeMonsterRune(runeId);
        GameData::extendInstance()->gotRune(runeId);
        switchRuneType(_runeType);
        return;
    }
    if (!screen) return;
    // When the fee can't be paid, the player is offered the market instead.
    screen->showGameMsg("navigateMarket", [weakSelf](int answer) {
        if (answer != 1) return;
        if (auto self = weakSelf.lock()) self->navigateMall();
    });
}

void RunePanelView::navigateMall()
{
    // Holds a strong reference so the panel stays alive while it closes itself and the next view
    // is shown.
    auto keep = shared_from_this();
    closeWithoutAnimal();
    ViewManager::shareInstance()->showView(5, false);
}

void RunePanelView::btnRuneClick1()
{
    // Touching the tab already shown does nothing: no sound and no rebuild.
    if (_runeType == 1) return;
    SoundEngine::shareInstance()->playSound(4);
    switchRuneType(1);
}

void RunePanelView::btnRuneClick2()
{
    if (_runeType == 2) return;
    SoundEngine::shareInstance()->playSound(4);
    switchRuneType(2);
}

void RunePanelView::btnCloseClick()
{
    SoundEngine::shareInstance()->playSound(4);
    closeWithAnimal();
}
