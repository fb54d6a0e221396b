/*
 * Builds the tower choice popup: a panel with a title, a close button and a horizontal scroll
 * strip of tower cards. There is one card for each tower in the game's tower list, plus the
 * endless tower at the end once it is open. Each card carries its tower id in its tag, offset by
 * kTowerTagBase. An open card reports the tower and its type to the weak delegate and closes the
 * popup. A closed card still takes the tap and shows the locked message.
 */
#include "screens/tower/select/TowerSelectView.h"

#include "screens/tower/TowerLayout.h"
#include "BaseFunction/SoundId.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "model/static/TowerList.h"
#include "model/world/endless/GameEndless.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "screens/tower/select/TowerSelectViewDelegate.h"

namespace {
// This is the distance between card origins. Cards are 100 wide, so 5 points separate them, and
// each tower adds this much to the strip's content width.
constexpr float kButtonStep = 105;
// Where a tower's name lies on its card (100 by 120), inside the card's rim.
const platform::Rect kNamePlate{7, 101, 86, 18};

using TowerLayout::whole;

}  // namespace

// The registry builds the normal form. The nightmare form comes only from initSelect(true),
// because initSelect is the only place that sets _isNightmare.
POPUP_CLASS_REGISTER_WITH(TowerSelectView, [] { return TowerSelectView::initSelect(false); });

std::shared_ptr<TowerSelectView> TowerSelectView::initSelect(bool isNightmare)
{
    auto popup = std::make_shared<TowerSelectView>();
    // This is set before initUI because the title, each card's open test and the first scroll
    // position all read it.
    popup->_isNightmare = isNightmare;
    popup->initUI();
    return popup;
}

void TowerSelectView::initUI()
{
    PopViewBase::initUI();
    const float width = bounds().width();
    const float height = bounds().height();
    auto panelImage = ImageService::load("tower_select_bg");
    // This centres the panel image vertically. A 200-tall image in a 480-tall view gives a top of
    // 140. With no image, the top is half the view height.
    const float top = whole((height - (panelImage ? panelImage->size().height : 0)) * 0.5f);

    auto panel = std::make_shared<platform::ImageView>(platform::Rect{0, top + 8, width, 204});
    panel->setImage(panelImage);
    addSubview(panel);

    auto titlePlate = std::make_shared<platform::ImageView>(platform::Rect{(width - 84) * 0.5f, top + 22, 104, 24});
    titlePlate->setImage(ImageService::load("update_top_title"));
    addSubview(titlePlate);
    auto title = std::make_shared<platform::Label>(platform::Rect{{0, 0}, titlePlate->frame().size});
    title->setTextColor(platform::Color::white());
    title->setBackgroundColor(platform::Color::clear());
    title->setTextAlignment(platform::TextAlignment::Center);
    title->setFont(UiEdition::font(14));
    // Our face runs wider than the one these sizes were chosen for: the texts shrink to fit.
    title->setAdjustsFontSizeToFitWidth(true);
    // The nightmare form appends its own title to the shared text.
    title->setText(GameBase::getLocalString("selectTowerText") + (_isNightmare ? GameBase::getLocalString("nightMareTitle") : ""));
    titlePlate->addSubview(title);

    auto owner = platform::Owner::of(weak_from_this());
    addSubview(CreateButton::iconButton({285, top - 5, 40, 40}, owner, [this](platform::Control& sender) { buttonCloseClick(&sender); },
                                        "pop_btn_close", "", ""));

    towerSroll = std::make_shared<platform::ScrollView>(platform::Rect{5, top + 58, width - 10, 130});
    towerSroll->pagingEnabled = false;
    towerSroll->showsHorizontalScrollIndicator = false;
    towerSroll->showsVerticalScrollIndicator = false;
    towerSroll->setBackgroundColor(platform::Color::clear());
    towerSroll->setScrollEnabled(true);
    addSubview(towerSroll);
    resetTowerScroll();

    auto gameData = GameData::shareInstance();
    const int chosen = _isNightmare ? gameData->selNightmareTowerId : gameData->selectTowerId;
    // Scrolls the strip so that the chosen tower sits toward the middle. With chosen 5, x = 105 *
    // 5 - 210 = 315. Any id of 2 or lower gives 0, so the strip stays at its start.
    const float x = std::max(0.0f, kButtonStep * chosen - 210);
    towerSroll->scrollRectToVisible({x, 0, towerSroll->frame().width(), towerSroll->frame().height()}, false);
}

void TowerSelectView::resetTowerScroll()
{
    auto gameData = GameData::shareInstance();
    auto extend = GameData::extendInstance();
    std::vector<std::shared_ptr<GameTower>> towers;
    // With no tower list, only the endless tower can appear.
    if (auto list = GameInfo::shareInstance()->getTowerList()) towers = list->towers;
    // The endless tower is appended after the listed towers, so its card is always the last one.
    if (extend->checkEndless())
        if (auto endless = GameEndless::shareInstance()->endlessTower) towers.push_back(endless);

    auto owner = platform::Owner::of(weak_from_this());
    const platform::Font font = UiEdition::font(12);
    float x = 0;
    for (auto& tower : towers) {
        const int id = tower->towerId;
        const bool isEndless = tower->isEndlessTower();
        // The endless tower is open whenever it is listed. A nightmare tower opens once it has
        // been passed in nightmare, and a normal tower opens once the progress id has reached its
        // id.
        const bool isOpen = isEndless || (_isNightmare ? extend->checkPassNightmare(id) : gameData->getTowerId() >= id);
        auto button = CreateButton::bgButton(
            {x, 0, 100, 120}, owner, [this](platform::Control& sender) { buttonTowerClick(static_cast<platform::Button&>(sender)); },
            "tower_select_btn_bg", "", tower->getTowerName());
        // The image inset is 6 for an open endless card and 11 for every other card.
        const float inset = isOpen && isEndless ? 6 : 11;
        // Open towers use the tower_sel_ picture and closed towers use the tower_ picture, both
        // numbered by tower id.
        auto image = ImageService::load(platform::format(isOpen ? "tower_sel_%d" : "tower_%d", {id}));
        button->setImage(image, platform::ControlState::Normal);
        if (!isOpen) {
            // A closed tower still takes the tap, to tell the player how it opens.
            button->setClosed(true);
            button->setWhyClosedAction([this](platform::Control&) { buttonLockedClick(); }, owner);
            button->setTitleColor(platform::Color::rgb(74, 74, 74), platform::ControlState::Normal);
            // The dark grey of a closed tower's name needs a light ground to be read on the stone card.
            auto plate = platform::View::make(kNamePlate);
            plate->setBackgroundColor(platform::Color::rgb(214, 208, 196));
            plate->setCornerRadius(kNamePlate.height() / 2);
            plate->setUserInteractionEnabled(false);
            button->insertSubviewBelow(plate, button->titleLabel().get());
        }
        button->titleLabel()->setFont(font);
        button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
        // buttonTowerClick subtracts kTowerTagBase again, so tower 3 is tagged 10003.
        button->setTag(kTowerTagBase + id);
        const float imageWidth = image ? image->size().width : 0;
        // The name keeps within the card's rim, under the picture.
        button->setInsets(button->contentEdgeInsets, platform::EdgeInsets{72, kNamePlate.minX() - imageWidth, -28, kNamePlate.minX()},
                          platform::EdgeInsets{-14, inset, 0, 0});
        towerSroll->addSubview(button);
        x += kButtonStep;
    }
    // The content width is the card count times kButtonStep, so 6 cards give 630.
    towerSroll->setContentSize({kButtonStep * towers.size(), towerSroll->frame().height()});
}

void TowerSelectView::buttonTowerClick(platform::Button& button)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    const int id = button.tag() - kTowerTagBase;
    // The endless id maps to type 2 in either form. Other towers are type 3 in the nightmare form
    // and type 0 in the normal form.
    const int type = id == kEndlessTowerId ? 2 : (_isNightmare ? 3 : 0);
    // If the delegate has been freed, no one is told, but the popup still closes.
    if (auto listener = towerDelegate()) listener->onTowerSelected(id, type);
    closeWithAnimal();
}

void TowerSelectView::buttonLockedClick()
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    // The nightmare form shows its own locked message.
    PopMsgView::initWithSure(GameBase::getLocalString(_isNightmare ? "nightmareTowerLockedMsg" : "towerLockedMsg"))->showView();
}

void TowerSelectView::buttonCloseClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    closeWithAnimal();
}
