/*
 * Builds the versus popup shown before a floor battle: the enemy's summary on top, a grid of
 * candidate cards, the party panel and a potion panel. vsType picks the candidates: 2 takes the
 * dungeon's selected slots and ignores grid taps, 1 and 3 list the player's slots with a monster
 * and state 0, and other values give an empty grid. A grid tap toggles its slot's isSelected,
 * capped at three, and the party panel re-places the selected slots. Attack checks the party, asks
 * for confirmation when it is short, then covers the parent with a transition and opens the battle
 * view with that party.
 */
#include "screens/battle/VsView.h"

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/world/dungeon/GameDungeon.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Device.h"
#include "screens/battle/BloodPanel.h"
#include "screens/battle/UserPanelView.h"
#include "screens/battle/VsCardView.h"
#include "screens/lab/badges/HpInfoView.h"
#include "screens/lab/monster/MonsterIconView.h"
#include "screens/lab/skill/SkillPopView.h"

#include <algorithm>
#include <cmath>

using platform::Color;
using platform::Rect;

namespace {
// Grid card i gets tag 10000 + i.
constexpr int kVsCardTag = 10000;
}  // namespace

std::shared_ptr<VsView> VsView::initWithData(Rect, const std::shared_ptr<GameFloor>& floor, int32_t floorType,
                                             const std::shared_ptr<CommonBaseController>& superView, int32_t vsType)
{
    auto popup = std::make_shared<VsView>();
    // The fields are set before initUI because initUI reads all of them.
    popup->floor = floor;
    popup->floorType = floorType;
    popup->superView = superView;
    popup->vsType = vsType;
    if (floor)
        floor->initSkillArray(true);
    popup->initUI();
    return popup;
}

// The tutorial runs while the player's isNewer flag is non-zero.
bool VsView::isTutorial() const { return GameData::shareInstance()->isNewer != 0; }

void VsView::postTutorial(const char* name, const std::shared_ptr<VsView>& popup)
{
    // The popup itself is posted as the note's object.
    platform::NotificationCenter::defaultCenter().post(name, popup);
}

void VsView::initUI()
{
    PopViewBase::initUI();
    _isTouchClose = false;
    // The dungeon's selections are reset before the party panel reads them at the end of initUI.
    if (vsType == 2)
        GameDungeon::shareInstance()->resetAllSelSlots();
    const auto size = bounds().size;
    const float W = size.width, H = size.height;
    auto owner = platform::Owner::of(std::static_pointer_cast<VsView>(shared_from_this()));
    const auto monster = floor ? GameInfo::shareInstance()->getGameMonster(floor->monsterId) : nullptr;

    bgTopView = std::make_shared<platform::ImageView>(Rect(5, 25, 310, 105));
    if (auto panel = ImageService::load("pop_view_bg"))
        bgTopView->setImage(panel->stretchable(35, 35));
    bgTopView->setUserInteractionEnabled(true);
    addSubview(bgTopView);
    // Tablets show the enemy icon at 174 points instead of 96.
    const float iconSide = platform::Device::current().isTablet() ? 174 : 96;
    auto icon = MonsterIconView::initWithFront(Rect(28, 28, iconSide, iconSide));
    if (floor) {
        // The player's own card of the enemy, or an unseen one of the floor's monster and level.
        auto card = GameData::shareInstance()->getMonsterCard(floor->monsterId);
        if (!card) {
            card = MonsterCard::create();
            card->monsterId = floor->monsterId;
            card->monsterLevel = floor->monsterLevel;
        }
        icon->setupWithMonsterMix(card, true, false, true, floor->monsterLevel, false);
    }
    icon->setUserInteractionEnabled(false);
    addSubview(icon);
    auto typeIcon = std::make_shared<platform::ImageView>(Rect(145, 43, 14, 14));
    typeIcon->setImage(GameMonsterImage::getAttackTypeImg(monster ? monster->attackType : 0));
    bgTopView->addSubview(typeIcon);
    const std::string name = monster ? monster->getMonsterName() : std::string();
    auto nameLabel = CreateLable::CreateStrokeLable(Rect(162, 43, 10, 16),
                                                    GameMonsterImage::getRarityColor(monster ? monster->rarity : 0).value_or(Color::white()),
                                                    14, Color::black(), 2, name, false, platform::TextAlignment::Left);
    nameLabel->setFont(UiEdition::font(14));
    // A name longer than the room beside the icon shrinks, as the tower's names do, rather than lose its end.
    nameLabel->setAdjustsFontSizeToFitWidth(true);
    const float measured = std::trunc(TextMeasure::getTextSize(name, nameLabel->font()).width);
    // Up to 120 points the label gets the measured width plus 2 (80 gives 82); beyond that it is
    // capped at 122 and the font shrinks.
    nameLabel->setFrame(Rect(162, 43, measured > 120 ? 122 : measured + 2, 16));
    bgTopView->addSubview(nameLabel);
    auto level = CreateLable::CreateSimpleLable(Rect(145, 25, 60, 12), Color::rgb(121, 121, 121), 12,
                                                "(" + GameMonster::getLevelName(floor ? floor->monsterLevel : 0) + ")", false,
                                                platform::TextAlignment::Left);
    bgTopView->addSubview(level);
    // A button over the whole top panel, so a tap anywhere on the enemy strip opens its skills.
    auto skillButton = CreateButton::bgButton(bgTopView->bounds(), owner, [this](platform::Control&) { btnTopClick(); }, "", "", "");
    bgTopView->addSubview(skillButton);
    bgTopView->addSubview(HpInfoView::initWithData(Rect(145, 64, 100, 13), floor ? floor->getBattleHp() : 0,
                                                   floor ? floor->getBattleAttack() : 0, 52, Color::rgb(139, 57, 20)));

    auto vsImage = ImageService::load("tower_vs");
    const auto vsSize = vsImage ? vsImage->size() : platform::Size{};
    vsView = std::make_shared<platform::ImageView>(Rect((W - vsSize.width) / 2, 147, vsSize.width, vsSize.height));
    vsView->setImage(vsImage);
    addSubview(vsView);
    addSubview(CreateButton::popCloseButton(5, 270, owner, [this](platform::Control&) { buttonCloseClick(); }));
    auto attack = CreateButton::popButton({110, H - 120}, owner, [this](platform::Control&) { AttackButtonTouch(); },
                                          GameBase::getLocalString("VsAttackText"));
    attack->setBackgroundImage(ImageService::load("update_clear_btn"));
    attack->setBackgroundImage(ImageService::load("update_clear_btn_sel"), platform::ControlState::Highlighted);
    addSubview(attack);
    // The grid starts 12 below the VS image and leaves 137 at the bottom for the buttons, potion
    // panel and party panel.
    const float gridTop = std::trunc(vsView->frame().maxY() + 12);
    boxSroll = std::make_shared<platform::ScrollView>(Rect(0, gridTop, W, H - gridTop - 137));
    boxSroll->showsHorizontalScrollIndicator = false;
    boxSroll->showsVerticalScrollIndicator = false;
    boxSroll->setBackgroundColor(Color::clear());
    addSubview(boxSroll);
    // Needs boxSroll to exist, since the cards are added into it.
    initCallScroll();
    panelView = UserPanelView::initWithFrame(Rect(0, std::trunc(H - 74), W, 74));
    addSubview(panelView);
    bloodPanel = BloodPanel::initWidthData(Rect(W - 125, H - 142, 125, 75), panelView->getSlotArray(), false);
    // The popup is the potion panel's delegate, so its taps arrive in onBloodClick.
    bloodPanel->delegate = std::static_pointer_cast<VsView>(shared_from_this());
    addSubview(bloodPanel);
    if (vsType == 2)
        panelView->retSlotMonsters(GameDungeon::shareInstance()->getSelectSlot(), false, false);
    else
        panelView->resetSelMonster();
    // Party cards report taps to the popup, which opens that monster's skills.
    for (int i = 0; i < 3; ++i)
        panelView->getCardView(i)->delegate = std::static_pointer_cast<VsView>(shared_from_this());
}

std::vector<std::shared_ptr<SlotInfo>> VsView::getSlotArray() const
{
    // The dungeon supplies its own selection; for 1 and 3 only slots holding a monster in state 0
    // are offered.
    if (vsType == 2)
        return GameDungeon::shareInstance()->getSelectSlot();
    std::vector<std::shared_ptr<SlotInfo>> candidates;
    if (vsType != 1 && vsType != 3)
        return candidates;
    for (const auto& slot : GameData::shareInstance()->slotLists)
        if (slot && slot->monsterId >= 1 && slot->monsterState == 0)
            candidates.push_back(slot);
    return candidates;
}

void VsView::initCallScroll()
{
    const auto candidates = getSlotArray();
    const float W = bounds().width();
    float bottom = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        // Three columns 106 apart, rows 74 apart: candidate 4 sits at column 1, row 1, i.e. (109,
        // 74).
        const Rect frame(3 + 106.f * static_cast<float>(i % 3), 74.f * static_cast<float>(i / 3), 103, 71);
        auto card = VsCardView::initWithData(frame, candidates[i]);
        card->setTag(kVsCardTag + static_cast<int>(i));
        card->delegate = std::static_pointer_cast<VsView>(shared_from_this());
        boxSroll->addSubview(card);
        // Content height is the last card's bottom plus 10; five candidates give 74 + 71 + 10 =
        // 155, none gives 0.
        bottom = std::trunc(frame.maxY() + 10);
    }
    boxSroll->setContentSize({W, bottom});
}

void VsView::setSelectTower()
{
    auto data = GameData::shareInstance();
    // Tower type 3 records the floor in the nightmare fields, others in the normal ones; floor
    // must be non-null.
    if (data->towerType == 3) {
        data->selNightmareFloorId = floor->floorId;
        data->selNightmareTowerId = floor->towerId;
    } else {
        data->selectFloorId = floor->floorId;
        data->selectTowerId = floor->towerId;
    }
}

void VsView::onItemClick(VsCardView& card, int32_t monsterId)
{
    // Dungeon pick lists are fixed, so their grid taps do nothing.
    if (vsType == 2)
        return;
    auto self = std::static_pointer_cast<VsView>(shared_from_this());
    if (isTutorial())
        postTutorial("NotifyHideToturialArrow", self);
    SoundEngine::shareInstance()->playSound(4);
    auto data = GameData::shareInstance();
    // The card's own slot: two slots may hold the same monster.
    auto slot = card.slotInfo ? card.slotInfo : data->getSlotMonster(monsterId);
    if (!slot)
        return;
    // Deselecting is always allowed; a new selection is refused while three are already chosen.
    if (!slot->isSelected && data->getSelectSlotCount() > 2)
        return;
    slot->isSelected = !slot->isSelected;
    card.setIsSelected(slot->isSelected);
    panelView->resetSelMonster();
    // The tutorial advances only after a selection actually changed.
    if (isTutorial())
        postTutorial("NotifyToturialNext", self);
}

void VsView::onItemClick(CardView& card, int32_t monsterId, int32_t)
{
    if (monsterId == -1)
        return;
    auto slot = card.slotInfo();
    if (!slot || slot->monsterId == -1)
        return;
    // The slot's skill list is rebuilt before the popup reads it.
    slot->initSkillArray(false, slot->isCanDungeonDouble);
    const auto monster = GameInfo::shareInstance()->getGameMonster(monsterId);
    SkillPopView::initWithData(slot->getMonsterSkills(), monster ? monster->attackType : 0)->showView();
}

void VsView::btnTopClick()
{
    const auto monster = floor ? GameInfo::shareInstance()->getGameMonster(floor->monsterId) : nullptr;
    if (floor)
        SkillPopView::initWithData(floor->getMonsterSkills(), monster ? monster->attackType : 0)->showView();
}

void VsView::onBloodClick(int32_t potionType)
{
    SoundEngine::shareInstance()->playSound(4);
    // Types other than 2 toggle the panel's potion mode with that type; type 2 applies at once,
    // and only when a living member has lost HP.
    if (potionType != 2) {
        panelView->setBloodMode(potionType);
        return;
    }
    if (panelView->checkHurtMember())
        panelView->doGroupBlood(2);
}

void VsView::AttackButtonTouch()
{
    auto self = std::static_pointer_cast<VsView>(shared_from_this());
    // The dungeon skips the party checks and tutorial notes.
    if (vsType == 2) {
        SoundEngine::shareInstance()->playSound(4);
        startBattle();
        return;
    }
    if (isTutorial())
        postTutorial("NotifyHideToturialArrow", self);
    SoundEngine::shareInstance()->playSound(4);
    const auto party = GameData::extendInstance()->getSelectSlotArray(vsType == 3 ? 1 : 0);
    if (party.empty()) {
        if (auto host = superView.lock())
            host->showGameMsg("VsMonsterNullText", 0, PopMsgView::SureOnly, CommonBaseController::kMessageTag, nullptr);
        return;
    }
    // Floors 1 and 2 fight with any party size; from floor 3 a party of one or two needs
    // confirmation.
    if (party.size() >= 3 || (floor && floor->floorId < 3)) {
        startBattle();
    } else {
        // The popup is held weakly, so a confirmation answered after it closed starts nothing.
        std::weak_ptr<VsView> weak = self;
        if (auto host = superView.lock())
            host->showGameMsg("MonsteBattleMsg", [weak](int answer) {
                if (auto popup = weak.lock(); popup && answer == PopMsgView::kAnswerSure)
                    popup->startBattle();
            });
    }
    // Posted even while the confirmation is still open.
    if (isTutorial())
        postTutorial("NotifyToturialNext", self);
}

void VsView::startBattle()
{
    auto parent = superview() ? superview()->shared_from_this() : nullptr;
    if (!parent)
        return;
    auto self = std::static_pointer_cast<VsView>(shared_from_this());
    // The parent ignores touches for the whole cover transition and gets them back in its
    // completion.
    parent->setUserInteractionEnabled(false);
    AnimationHelper::transitionCover(parent, 1.0, [self] {
        // The party is read when the cover finishes, so it reflects the selection at that moment.
        std::vector<std::shared_ptr<SlotInfo>> party;
        auto data = GameData::shareInstance();
        if (self->vsType == 2) {
            party = GameDungeon::shareInstance()->getSelectSlot();
            // Setting tower type 1 first makes setSelectTower below record the floor in the normal
            // fields.
            data->towerType = 1;
        } else {
            party = GameData::extendInstance()->getSelectSlotArray(self->vsType == 3 ? 1 : 0);
            self->closeWithoutAnimal();
        }
        if (self->floor)
            self->setSelectTower();
        if (self->vsType == 2)
            self->closeWithoutAnimal();
        ViewManager::shareInstance()->showViewWithObject(ViewTypeBattle, false, party);
    }, [parent] { parent->setUserInteractionEnabled(true); });
}

void VsView::buttonCloseClick()
{
    // Closes with the popup's animation, unlike startBattle, which closes without it.
    SoundEngine::shareInstance()->playSound(4);
    closeWithAnimal();
}
