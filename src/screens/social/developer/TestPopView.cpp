/*
 * Lays out a developer panel centred in the view: a titled plate, a close button and ten buttons
 * defined by a table of title, frame, tag and action. Each action writes straight into the game
 * singletons: the player data and its extension, the static tower list, and the dungeon's
 * opponents. The level buttons encode their step in the button tag, taken as an offset from
 * kLevelTagBase. btnAllClick chains the tower, monster, rune and token actions in that order.
 */
#include "screens/social/developer/TestPopView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameTower.h"
#include "model/static/TowerList.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/dungeon/VsItem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/social/SocialStyle.h"

POPUP_CLASS_REGISTER(TestPopView);

namespace {
// The panel is centred in the view: in a 320x480 view its origin is ((320-306)/2, (480-463)/2) =
// (7, 8.5).
constexpr platform::Size kTestPanel{306, 463};
// A level tag is this base plus the step: 10005 means +5 and 9995 means -5.
constexpr int kLevelTagBase = 10000;
constexpr int32_t kUnbeatable = 900000;
// Runes 1 through kLastRune are each granted kRuneRounds times, which makes 129 * 100 = 12900
// calls to gotRune.
constexpr int32_t kLastRune = 129;
constexpr int kRuneRounds = 100;
}  // namespace

void TestPopView::initParam()
{
    PopViewBase::initParam();
    _isSetBg = false;
    _isTouchClose = true;
}

void TestPopView::initUI()
{
    PopViewBase::initUI();
    auto panel = std::make_shared<platform::ImageView>(
        platform::Rect{(bounds().size.width - kTestPanel.width) / 2, (bounds().size.height - kTestPanel.height) / 2, kTestPanel.width, kTestPanel.height});
    panel->setImage(ImageService::loadStretchable("ach_list_bg", 30, 50));
    panel->setUserInteractionEnabled(true);
    auto plate = SocialStyle::imageAt("update_top_title", {0, 9});
    // Centres the title plate horizontally and keeps its top edge at y 9.
    plate->setCenter({kTestPanel.width / 2, 9 + plate->bounds().size.height / 2});
    panel->addSubview(plate);
    auto title = std::make_shared<platform::Label>(platform::Rect{117, 9, 74, 22});
    std::string titleText = SocialStyle::text("数据修改");
    // Fits the title to the 74-point-wide label, starting from size 18.
    float size = TextMeasure::getSimpleFontFixSize(titleText, 74, 18);
    title->setFont(UiEdition::font(size, size - 1));
    title->setTextColor(platform::Color::white());
    title->setTextAlignment(platform::TextAlignment::Center);
    title->setText(titleText);
    panel->addSubview(title);
    auto owner = platform::Owner::of(shared_from_this());
    panel->addSubview(CreateButton::bgButton({kTestPanel.width - 35, 3, 26, 27}, owner, [this](platform::Control&) { btnCloseClick(); },
                                             "pop_btn_close", "", ""));

    auto content = std::make_shared<platform::View>(platform::Rect{8, 40, 290, 430});
    struct Row {
        const char* title;
        platform::Rect frame;
        int tag;
        std::function<void(TestPopView&)> action;
    };
    // Each level action captures its own tag, so the step does not depend on reading the button's
    // tag back.
    auto level = [](int tag) { return [tag](TestPopView& view) { view.btnLvClick(tag); }; };
    const Row rows[] = {
        {"LV +1", {74, 10, 70, 35}, 10001, level(10001)},
        {"LV -1", {147, 10, 70, 35}, 9999, level(9999)},
        {"LV +5", {74, 50, 70, 35}, 10005, level(10005)},
        {"LV -5", {147, 50, 70, 35}, 9995, level(9995)},
        {"资源无限", {74, 90, 144, 35}, 0, &TestPopView::btnTokenClick},
        {"符文无限", {74, 130, 144, 35}, 0, &TestPopView::btnRuneClick},
        {"魔兽全开", {74, 170, 144, 35}, 0, &TestPopView::btnMonsterClick},
        {"塔楼全开", {74, 210, 144, 35}, 0, &TestPopView::btnTowerClick},
        {"一键全开", {54, 250, 184, 35}, 0, &TestPopView::btnAllClick},
        {"一击必杀", {54, 295, 184, 35}, 0, &TestPopView::btnKillClick},
    };
    for (const Row& row : rows) {
        auto action = row.action;
        auto button = CreateButton::popButtonWithFrame(row.frame, owner, [this, action](platform::Control&) { action(*this); }, row.title);
        // A tag of 0 marks a row that sets no tag.
        if (row.tag) button->setTag(row.tag);
        content->addSubview(button);
    }
    panel->addSubview(content);
    addSubview(panel);
}

void TestPopView::btnCloseClick()
{
    SocialStyle::playClick();
    closeWithAnimal();
}

void TestPopView::btnLvClick(int tag)
{
    auto gameData = GameData::shareInstance();
    // The new level is the current level plus tag minus 10000. From level 20, tag 9999 gives 20 +
    // 9999 - 10000 = 19; no bounds are applied here.
    gameData->updateLevel(gameData->getLevel() + tag - kLevelTagBase);
}

void TestPopView::btnTokenClick()
{
    auto gameData = GameData::shareInstance();
    // These setters write fixed amounts rather than adding to the current ones, so pressing the
    // button again changes nothing further.
    gameData->setToken(3100);
    gameData->setSoul(1000);
    gameData->setEndlessKey(10);
    gameData->setPotion(99);
    gameData->setPotion1(99);
    gameData->setPotion2(99);
    gameData->setPotion3(89);
    gameData->setEnergy1(100);
    gameData->setEnergy2(110);
    gameData->setEnergy3(130);
    gameData->setEnergy4(200);
    gameData->setEnergy5(350);
}

void TestPopView::btnRuneClick()
{
    auto extend = GameData::extendInstance();
    for (int round = 0; round < kRuneRounds; ++round)
        for (int32_t rune = 1; rune <= kLastRune; ++rune) extend->gotRune(rune);
}

void TestPopView::btnMonsterClick()
{
    auto gameData = GameData::shareInstance();
    std::vector<int32_t> monsters;
    // Ids are collected before any card is added, so whatever addMonsterCard does to boxs cannot
    // affect this loop. A null box counts as empty and null cards are skipped. Every card already
    // held gets one more copy, and duplicates are added once per occurrence.
    for (const auto& box : gameData->boxs)
        for (const auto& card : box ? box->monsters : std::vector<std::shared_ptr<MonsterCard>>{})
            if (card) monsters.push_back(card->monsterId);
    for (int32_t monster : monsters) gameData->addMonsterCard(monster);
}

void TestPopView::btnTowerClick()
{
    auto towers = GameInfo::shareInstance()->getTowerList();
    // Returns without effect when the tower list is null, has no towers, has a null last tower, or
    // that tower has no floors.
    if (!towers || towers->towers.empty() || !towers->towers.back() || towers->towers.back()->floors.empty()) return;
    auto floor = towers->towers.back()->floors.back();
    auto gameData = GameData::shareInstance();
    // Progress jumps to the last floor of the last tower in the list.
    gameData->setTowerId(floor->towerId);
    gameData->setFloorId(floor->floorId);
}

void TestPopView::btnAllClick()
{
    btnTowerClick();
    btnMonsterClick();
    btnRuneClick();
    btnTokenClick();
}

void TestPopView::btnKillClick()
{
    // Player slots get kUnbeatable hp, current hp and attack. Dungeon opponents below also get the
    // battle values. Null entries are skipped.
    for (const auto& slot : GameData::shareInstance()->slotLists) {
        if (!slot) continue;
        slot->setHp(kUnbeatable);
        slot->setCurrentHp(kUnbeatable);
        slot->setAttack(kUnbeatable);
    }
    for (const auto& versus : GameDungeon::shareInstance()->vsMonster) {
        auto slot = versus ? versus->loadSlotInfo() : nullptr;
        if (!slot) continue;
        slot->setHp(kUnbeatable);
        slot->setCurrentHp(kUnbeatable);
        slot->setAttack(kUnbeatable);
        slot->setBattleAttack(kUnbeatable);
        slot->setBattleHp(kUnbeatable);
    }
}
