/*
 * A full-screen screen for choosing up to three dungeon offers and starting the battle. initUI
 * builds the close button, title, attack button, scrolling grid and slot panel, lays out an empty
 * grid, then asks GameDungeon for offers. The answer resets every offer to unchosen and lays out
 * the grid again. A card tap goes through DungeonVsChoice, and a change updates the card's mark
 * and the panel's slots. The attack button checks how many offers are chosen before entering the
 * battle.
 */
#include "screens/battle/DungeonVsController.h"

#include "BaseFunction/SoundId.h"
#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/element/UIElementFactory.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/monster/SlotInfo.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/dungeon/VsItem.h"
#include "platform/ui/NavigationController.h"
#include "screens/battle/DungeonVsChoice.h"
#include "screens/battle/UserPanelView.h"
#include "screens/battle/VsCardView.h"
#include "screens/tower/bars/BottomBarView.h"

#include <cmath>

SCREEN_CLASS_REGISTER(ViewTypeDungeonVs, DungeonVsController);

using platform::Rect;

void DungeonVsController::initUI()
{
    CommonBaseController::initUI();
    const float W = view()->bounds().width(), H = view()->bounds().height();
    auto owner = platform::Owner::of(weak_from_this());
    btnClose = CreateButton::popCloseButton(45, 270, owner, [this](platform::Control&) { buttonCloseClick(); });
    // The close button sits 52 in from the right edge.
    btnClose->setFrame(Rect(W - 52, 44, 55, 45));
    view()->addSubview(btnClose);
    auto title = UIElementFactory::createTitleView(GameBase::getLocalString("dungeonVsTitle"));
    const auto titleSize = title->bounds().size;
    // The title is placed centred for a width of 126, whatever its own width.
    title->setFrame(Rect((W - 126) / 2, 43, titleSize.width, titleSize.height));
    view()->addSubview(title);
    btnConfirm = CreateButton::popButton({110, H - 120}, owner, [this](platform::Control&) { AttackButtonTouch(); },
                                         GameBase::getLocalString("VsAttackText"));
    btnConfirm->setBackgroundImage(ImageService::load("update_clear_btn"));
    btnConfirm->setBackgroundImage(ImageService::load("update_clear_btn_sel"), platform::ControlState::Highlighted);
    view()->addSubview(btnConfirm);
    const float gridTop = std::trunc(title->frame().maxY() + 5);
    // The grid runs from 5 below the title to 137 above the bottom, above the attack button at
    // H−120 and the 74-high panel.
    gridScroll = std::make_shared<platform::ScrollView>(Rect(0, gridTop, W, H - gridTop - 137));
    gridScroll->showsHorizontalScrollIndicator = false;
    gridScroll->showsVerticalScrollIndicator = false;
    view()->addSubview(gridScroll);
    panelView = UserPanelView::initWithFrame(Rect(0, std::trunc(H - 74), W, 74));
    view()->addSubview(panelView);
    // The first layout, with no offers yet, creates the cards view before the answer arrives.
    loadCallView();

    // The answer holds only a weak pointer, so a screen closed before it arrives ignores it.
    std::weak_ptr<DungeonVsController> weak = std::static_pointer_cast<DungeonVsController>(shared_from_this());
    // The answer always holds the dungeon's own offers, after the friends' when the server lists any.
    GameDungeon::shareInstance()->queryVsMonsters([weak](const std::vector<std::shared_ptr<VsItem>>& items, bool) {
        auto screen = weak.lock();
        if (!screen)
            return;
        screen->monsterArray = items;
        // No card is marked at the start.
        for (const auto& item : screen->monsterArray) {
            item->isSelected = false;
            item->vsIndex = -1;
            if (auto slot = item->loadSlotInfo())
                slot->initSkillArray(false, slot->isCanDungeonDouble);
        }
        screen->loadCallView();
    });
}

void DungeonVsController::loadCallView()
{
    // The old cards view is removed so repeated layouts do not stack cards.
    if (cardsView)
        cardsView->removeFromSuperview();
    cardsView = std::make_shared<platform::View>(Rect(0, 0, gridScroll->bounds().width(), 1));
    gridScroll->addSubview(cardsView);
    const float bottom =
        DungeonVsChoice::layCards(*cardsView, monsterArray, 0, std::static_pointer_cast<DungeonVsController>(shared_from_this()));
    // The grid's content height is the height layCards answers.
    cardsView->setFrame(Rect(0, 0, gridScroll->bounds().width(), bottom));
    gridScroll->setContentSize({view()->bounds().width(), bottom});
}

void DungeonVsController::viewWillAppear(bool animated)
{
    CommonBaseController::viewWillAppear(animated);
    ViewManager::shareInstance()->ShowTopAndBottom(true, false, false);
    // The dungeon tab is marked on the bottom bar when that bar exists.
    if (auto bar = BottomBarView::shared())
        bar->setSelectIndex(BottomBarView::TabDungeon, false, false);
}

void DungeonVsController::onDungeonItemClick(VsCardView& card, int32_t, const std::shared_ptr<VsItem>& item)
{
    // ignored does nothing, repeated shows a message, and changed updates the card's mark and the
    // panel's slots.
    switch (DungeonVsChoice::choose(monsterArray, item)) {
    case DungeonVsChoice::Outcome::ignored:
        return;
    case DungeonVsChoice::Outcome::repeated:
        showGameMsg("dungeonRepeatInfo", 0, PopMsgView::SureAndCancel, nullptr);
        return;
    case DungeonVsChoice::Outcome::changed:
        card.setIsSelected(item->isSelected);
        panelView->retSlotMonsters(DungeonVsChoice::selectedSlots(monsterArray), true, false);
        return;
    }
}

void DungeonVsController::AttackButtonTouch()
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    const auto chosen = DungeonVsChoice::selectedItems(monsterArray);
    // With nothing chosen, only a message is shown.
    if (chosen.empty()) {
        showGameMsg("VsMonsterNullText", 0, PopMsgView::SureOnly, nullptr);
        return;
    }
    // With one or two chosen, the battle starts only if the user confirms. A closed screen ignores
    // the answer.
    if (chosen.size() < 3) {
        std::weak_ptr<DungeonVsController> weak = std::static_pointer_cast<DungeonVsController>(shared_from_this());
        showGameMsg("MonsteBattleMsg", [weak](int answer) {
            if (auto screen = weak.lock(); screen && answer == PopMsgView::kAnswerSure)
                screen->enterBattle();
        });
        return;
    }
    // With three chosen, the battle starts at once.
    enterBattle();
}

void DungeonVsController::buttonCloseClick()
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    if (auto navigation = navigationController())
        navigation->popViewController(false);
}
