#include "app/ScreenGallery.h"

#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "app/AppDelegate.h"
#include "app/AppWiring.h"
#include "app/GameLaunch.h"
#include "model/GameSaveWriter.h"
#include "model/battle/BattleReward.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameRune.h"
#include "model/static/GameTower.h"
#include "model/world/dungeon/DungeonItem.h"
#include "model/world/dungeon/GameDungeon.h"
#include "model/world/endless/GameEndless.h"
#include "model/world/quest/GameQuest.h"
#include "model/world/quest/GameQuestManager.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/FakeClock.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/SeededRandom.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SharedInstance.h"
#include "platform/foundation/TypeName.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "screens/battle/BattleResultView.h"
#include "screens/mall/raffle/RaffleView.h"
#include "screens/mall/reward/RaffleIconView.h"
#include "screens/tower/dungeon/DungeonListController.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

namespace {

// How long the gallery waits for the game server's answer to a list it asks for, and in what steps.
constexpr auto kListAnswerWait = std::chrono::seconds(10);
constexpr auto kListAnswerStep = std::chrono::milliseconds(20);

// The object a screen number is opened with where it cannot be opened plainly. The web page is
// given an address the game refuses, so it shows at once the page a player sees when a page fails.
std::any openingObject(int viewType)
{
    if (viewType == ViewTypeWeb) return Json::array({"ftp://127.0.0.1/", "Brinhold"});
    return Json::object();
}

// A downloaded dungeon of one floor, drawn in the first tower's picture, as the server offers one.
std::shared_ptr<DungeonItem> galleryDungeon()
{
    auto item = std::make_shared<DungeonItem>();
    item->dungeonId = 1;
    item->dungeonUrl = "http://127.0.0.1:9/GD/gallery.cfg";
    const int32_t towerId = 9001;
    const Json floor = {{"floorId", towerId * 10 + 1}, {"towerId", towerId}, {"floorIndex", 1}, {"floorAttack", 8},
                        {"floorHp", 60}, {"floorExp", 10}, {"monsterId", 1}, {"monsterLevel", 0}, {"rewards", Json::array()}};
    const Json tower = {{"towerId", towerId}, {"towerType", 1}, {"towerImageIndex", 1}, {"floorNum", 1}, {"floors", Json::array({floor})}};
    // Its offers to fight in it: three monsters, the later ones for a borrowing price.
    Json offers = Json::array();
    for (int offer = 0; offer < 3; ++offer)
        offers.push_back({{"monsterId", offer + 1}, {"monsterLevel", offer}, {"star", 1}, {"reqToken", 5 * offer}, {"vsIndex", -1}});
    const Json config = {{"towers", Json::array({tower})}, {"monsters", Json::array()}, {"vsmonsters", offers}};
    const auto path = item->getConfigFileName();
    if (!path) return nullptr;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), error);
    return platform::Files::writeAtomically(*path, config.dump()) ? item : nullptr;
}

// Gives the player what a screen shows where only a run in progress leads to it: the endless tower
// is seen with a run entered on a key, the dungeon tower and its versus screen with a downloaded
// dungeon entered. Answers how to end that again.
std::function<void()> prepareScreen(int viewType)
{
    if (viewType == ViewTypeEndlessTower) {
        auto data = GameData::shareInstance();
        data->setEndlessKey(data->getEndlessKey() + 1);
        GameEndless::shareInstance()->enterEndless(0, 0);
        return [] { GameEndless::shareInstance()->endlessState = GameEndless::ended; };
    }
    if (viewType == ViewTypeDungeonTower || viewType == ViewTypeDungeonVs) {
        auto dungeons = GameDungeon::shareInstance();
        auto item = galleryDungeon();
        if (item) dungeons->loadDungeonTowerData(item);
        if (auto tower = dungeons->getGameTower(); tower && !tower->floors.empty()) dungeons->floorId = tower->floors.front()->floorId;
        return [] {
            auto dungeons = GameDungeon::shareInstance();
            dungeons->clearVsDungeonData();
            dungeons->floorId = 0;
        };
    }
    return [] {};
}

// Gives the player what the popup's opener has credited before it shows it: the quest reward is
// shown for the first quest, whose monster card the player then owns.
void preparePopup(const std::string& className)
{
    if (className != "QuestRewardView") return;
    if (auto quest = GameQuestManager::shareInstance()->getQuest(1); quest && quest->rewMonsterCard() >= 1)
        GameData::shareInstance()->addMonsterCard(quest->rewMonsterCard());
}

// Shows the popup as the game shows it, with its entry animation; answers how to take it away again.
std::function<void()> showPopup(const std::shared_ptr<PopViewBase>& popup)
{
    if (!popup) return {};
    popup->showView();
    return [popup] { popup->closeWithoutAnimal(); };
}

// The result popup is registered with a win; a lost battle's result (an empty reward, no win) shows the
// loss picture instead, as the battle screen shows it after every loss.
std::function<void()> openLostBattleResult()
{
    auto popup = PopViewBase::create<BattleResultView>();
    popup->setupWithReward(std::make_shared<BattleReward>());
    return showPopup(popup);
}

std::shared_ptr<ControllerBase> createScreen(int viewType)
{
    ViewFactory factory;
    auto controller = factory.CreateViewWithObject(viewType, {});
    return controller ? controller : factory.CreateViewWithObject(viewType, openingObject(viewType));
}

void settle(int64_t ms)
{
    platform::RunLoop::main().runUntilIdle();
    platform::RunLoop::main().advance(ms);
}

// Whether a popup lies over the screens.
bool showsPopup()
{
    const auto& shown = ViewManager::shareInstance()->NavigationController()->view()->subviews();
    return std::any_of(shown.begin(), shown.end(), [](const auto& view) { return std::dynamic_pointer_cast<PopViewBase>(view) != nullptr; });
}

// The dungeon's load band is shown only by the dungeon list, which hides its list and the bars for it:
// it is seen there, once the list has answered (offline, with its message, which is put away; the
// answer comes from the network, so it is waited for in real time).
std::function<void()> openDungeonLoadView()
{
    auto list = std::dynamic_pointer_cast<DungeonListController>(createScreen(ViewTypeDungeonList));
    if (!list) return {};
    ViewManager::shareInstance()->pushController(list, false);
    const auto deadline = std::chrono::steady_clock::now() + kListAnswerWait;
    while (!showsPopup() && std::chrono::steady_clock::now() < deadline) {
        settle(kListAnswerStep.count());
        std::this_thread::sleep_for(kListAnswerStep);
    }
    ScreenGallery::closePopups();
    list->initLoadView();
    return [list] {
        list->onProcessLoaded(false);
        auto navigation = ViewManager::shareInstance()->NavigationController();
        if (navigation->topViewController() == list.get()) navigation->popViewController(false);
    };
}

// The raffle is touchable once its banner has grown and its cards have come up.
constexpr int64_t kRaffleCardsUpMs = 1000;

// A doubled win whose first item, for sure, is a card of the player's own monster (with its star
// row); the others show counts on product, element and rune pictures.
std::shared_ptr<BattleReward> pickedRaffleReward()
{
    auto reward = std::make_shared<BattleReward>();
    reward->isWin = true;
    reward->isDouble = true;
    reward->rewExp = 12;
    const auto cards = GameData::shareInstance()->getMonsterCards();
    if (!cards.empty()) reward->rewardItems.push_back({6, cards.front()->monsterId, 1});
    const auto runes = GameInfo::shareInstance()->getAttackRunes();
    if (!runes.empty()) reward->rewardItems.push_back({7, runes.front()->runeId, 0});
    for (const BattleRewardItem item : {BattleRewardItem{13, 30, 0}, {8, 20, 0}, {1, 5, 0}, {2, 1, 0}})
        reward->rewardItems.push_back(item);
    return reward;
}

// The raffle as the player sees it after turning a card, which its first state does not show: the
// other cards turned over and the buttons to draw again, replay, go on or close.
std::function<void()> openPickedRaffle()
{
    // A player who has raffled before: no first-raffle tip, nor the one that points at the close button.
    auto counters = BHShareData::shareInstance();
    counters->setData("IsFirstRaffle", false, false);
    counters->setData("RaffleCloseTutorial", true, false);
    auto raffle = PopViewBase::create<RaffleView>();
    raffle->setupWithReward(pickedRaffleReward());
    auto close = showPopup(raffle);
    settle(kRaffleCardsUpMs);
    if (!raffle->cards().empty()) raffle->cards().front()->flip(false);  // as a touch turns it
    return close;
}

}  // namespace

std::vector<ScreenGallery::Page> ScreenGallery::pages()
{
    std::vector<Page> pages;
    std::set<std::string> names;
    for (int viewType : ViewFactory::registeredTypes()) {
        const auto probe = createScreen(viewType);
        const ControllerBase* screen = probe.get();
        std::string name = screen ? platform::typeName(typeid(*screen)) : "Screen";
        if (!names.insert(name).second) name += "-" + std::to_string(viewType);  // a class shown under two numbers
        pages.push_back({name, [viewType] {
                             auto unprepare = prepareScreen(viewType);
                             auto manager = ViewManager::shareInstance();
                             const auto& stack = manager->NavigationController()->viewControllers();
                             if (ViewFactory().GetExistController(stack, viewType)) {
                                 // As the game shows a screen it holds already (the lab under the island): by
                                 // going back to it, and then back to the screen that was shown.
                                 const int shown = manager->getLastView();
                                 manager->popOutToView(viewType, false);
                                 return std::function<void()>([shown, unprepare] {
                                     auto manager = ViewManager::shareInstance();
                                     if (manager->getLastView() != shown) manager->showView(shown, false);
                                     unprepare();
                                 });
                             }
                             auto controller = createScreen(viewType);
                             if (!controller) {
                                 unprepare();
                                 return std::function<void()>();
                             }
                             ViewManager::shareInstance()->pushController(controller, false);
                             return std::function<void()>([controller, unprepare] {
                                 auto navigation = ViewManager::shareInstance()->NavigationController();
                                 if (navigation->topViewController() == controller.get()) navigation->popViewController(false);
                                 unprepare();
                             });
                         }});
    }
    for (const auto& className : PopupClassRegistry::classNames()) {
        if (className == "DungeonLoadView") {
            pages.push_back({className, openDungeonLoadView});
            continue;
        }
        pages.push_back({className, [className] {
                             preparePopup(className);
                             return showPopup(PopupClassRegistry::create(className));
                         }});
    }
    pages.push_back({"BattleResultView-lost", openLostBattleResult});
    pages.push_back({"RaffleView-picked", openPickedRaffle});
    return pages;
}

const std::vector<platform::Size>& ScreenGallery::phoneSizes()
{
    static const std::vector<platform::Size> sizes = {{320, 480}, {320, 568}};
    return sizes;
}

std::string ScreenGallery::sizeName(platform::Size size)
{
    return std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
}

void ScreenGallery::closePopups()
{
    auto host = ViewManager::shareInstance()->NavigationController()->view();
    for (const auto& view : std::vector(host->subviews()))
        if (auto popup = std::dynamic_pointer_cast<PopViewBase>(view)) popup->closeWithoutAnimal();
    settle(kSettleMs);
}

void ScreenGallery::visit(const std::function<void(const Page& page)>& look)
{
    for (const auto& page : pages()) {
        auto close = page.open();
        settle(kSettleMs);
        look(page);
        if (close) close();
        closePopups();
    }
}

void ScreenGallery::passTutorial()
{
    GameData::shareInstance()->isNewer = 0;
    auto counters = BHShareData::shareInstance();
    for (int quest = 1; quest <= kTutorialQuests; ++quest)
        counters->setData(platform::format("QuestProcessState%d", {quest}), Json(kQuestRewarded), false);
    GameInfo::configInstance()->saveStoreShowed(true);
}

void ScreenGallery::giveFirstMonster(GameData& data)
{
    auto quest = GameQuestManager::shareInstance()->getQuest(1);
    if (!quest || quest->rewMonsterCard() < 1 || data.slotLists.empty()) return;
    data.addMonsterCard(quest->rewMonsterCard());
    auto slot = data.slotLists.front();
    slot->monsterId = quest->rewMonsterCard();
    slot->monsterLevel = 0;
    slot->monsterState = SlotInfo::stateReady;
    slot->isSelected = true;
    slot->vsIndex = 0;
}

bool ScreenGallery::write(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool written = true;
    for (auto size : phoneSizes()) {
        // The same pictures on every run: animations stand where the fake clock leaves them.
        platform::RunLoop::main().setClock(std::make_shared<platform::FakeClock>());
        platform::RandomSource::setShared(std::make_shared<platform::SeededRandom>(1));
        // The player is prepared by the game's own code, wired as the start-up wires it.
        AppWiring::plugAll();
        passTutorial();
        giveFirstMonster(*GameData::shareInstance());
        GameData::shareInstance()->saveObject(false);
        GameSaveWriter::shareInstance()->waitUntilIdle();
        platform::SharedInstances::resetAll();
        platform::RunLoop::main().setClock(std::make_shared<platform::FakeClock>());
        platform::SdlApplication application({.screen = size});
        auto delegate = GameLaunch::start(application.window());
        auto& window = *application.window();
        // As in the game's window: the first frame, then the screen it waited for.
        platform::HeadlessRenderer::snapshot(window, 1);
        closePopups();
        visit([&](const Page& page) {
            written = platform::HeadlessRenderer::writePng(window, folder / (page.name + "-" + sizeName(size) + ".png")) && written;
        });
        ImageHelper::waitForWarmUp();
        delegate.reset();
        platform::SharedInstances::resetAll();
    }
    return written;
}
