#include "PlayThroughTest.h"
#include "ScreenLook.h"

#include "app/ScreenGallery.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "screens/mall/reward/RaffleIconView.h"

#include <algorithm>

namespace {

// A problem the check finds on a page that is known and accepted: the page's name (empty: every
// page), a piece of the problem's text and, where the view has other problems that are not accepted,
// the kind of problem.
struct Known {
    const char* page;
    const char* problem;
    const char* kind = "";
};

// Controls that lie over each other because the screen places them so.
const std::vector<Known> kPlacedOver = {
    // The summoning screens' box tabs are drawn like file tabs: each is moved 8 points under the one before.
    {"CallController", "platform::Button (tag 123000"},
    {"MainController", "platform::Button (tag 123000"},
    // The account popup's side tabs are stacked closer than their pictures are tall, the selected one in front.
    {"AccountPopView", "platform::Button (tag 123000"},
    // The rune panel's attack and defence tabs, beside the panel's left edge, share their rounded rims.
    {"RunePanelView", "platform::Button at (-1, ", "overlaps platform::Button at (-1, "},
    {"RunePanelView", "lies under platform::Button at (-1, "},
    // The slot's monster stands over the slot panel and its name plate, and the two rune sockets
    // reach two points over the form frame between them.
    {"LabController", "lies under platform::Button at (70, "},
    {"LabController-11", "lies under platform::Button at (70, "},
    {"LabController", "lies under RuneButton"},
    {"LabController-11", "lies under RuneButton"},
};

// What a page shows so on purpose, each with its reason.
const std::vector<Known> kByDesign = {
    // The crystal island is dimmed and pulses while the server clock does not run (the game plays offline).
    {"CollectController", "UIStrokeLabel 'Crystal'", "has a contrast"},
    {"LabController", "UIStrokeLabel 'Crystal'", "has a contrast"},
    {"LabController-11", "UIStrokeLabel 'Crystal'", "has a contrast"},
    // The names of closed towers are greyed on their disabled buttons.
    {"TowerSelectView", "Label 'Thornwood Spire'", "has a contrast"},
    {"TowerSelectView", "Label 'Tower of Storms'", "has a contrast"},
    // An empty team card shows no head, only its empty mark.
    {"DungeonVsController", "95x63) shows no picture"},
    {"BattleController", "95x63) shows no picture"},
    // The potions' warning lights draw only while a monster's HP runs low.
    {"BattleController", "75x75) shows no picture"},
    // The level-up bonus is orange in a thick black outline over the darkened backdrop: it reads
    // against its outline.
    {"UpgradeView", "UIStrokeLabel '+2%'", "has a contrast"},
    // The start prompt pulses between half and full opacity.
    {"GameStartView", "UIStrokeLabel 'Tap to start'", "has a contrast"},
    // A monster's description is orange on the white bubble that the speeches' dark brown shares:
    // orange reaches 3:1 on white at best, and a bubble dark enough for it would lose the speeches.
    {"MonsterInfoView", "platform::Label 'A common wanderer", "has a contrast"},
    // A dungeon tower of one floor shows its boss in the middle of the floor, its name across the
    // boss's picture.
    {"DungeonTowerController", "UIStrokeLabel 'Pip the Hatchling'", "lies over platform::ImageView"},
};

// Faults the check finds that are still to be mended; each goes when its screen is mended.
const std::vector<Known> kStillToMend = {};

bool matches(const Known& known, const std::string& page, const std::string& problem)
{
    return (!*known.page || page == known.page) && problem.find(known.problem) != std::string::npos && problem.find(known.kind) != std::string::npos;
}

class ScreenLookTest : public PlayThroughTest, public ::testing::WithParamInterface<platform::Size> {
protected:
    void SetUp() override
    {
        PlayThroughTest::SetUp();
        // The fixture's own app goes first: its end sets the screen back to the default size.
        app.reset();
        app = std::make_unique<HeadlessApp>(GetParam());
    }
};

TEST_P(ScreenLookTest, EveryScreenAndPopupIsReadableUncutUnstackedAndPictured)
{
    startReturningPlayer(ScreenGallery::giveFirstMonster);
    ScreenGallery::closePopups();
    ScreenLook look(app->window());
    // Some faults show at one phone size only: the list is checked once both sizes have been looked at.
    static std::vector<bool> stillSeen(kStillToMend.size(), false);
    ScreenGallery::visit([&](const ScreenGallery::Page& page) {
        for (const auto& problem : look.problems()) {
            auto known = [&](const Known& k) { return matches(k, page.name, problem); };
            for (size_t index = 0; index < kStillToMend.size(); ++index)
                if (known(kStillToMend[index])) stillSeen[index] = true;
            if (std::any_of(kPlacedOver.begin(), kPlacedOver.end(), known) || std::any_of(kByDesign.begin(), kByDesign.end(), known) ||
                std::any_of(kStillToMend.begin(), kStillToMend.end(), known))
                continue;
            ADD_FAILURE() << page.name << " at " << ScreenGallery::sizeName(GetParam()) << ": " << problem;
        }
    });
    // A mended fault leaves the list, so that it cannot come back unseen.
    static size_t sizesLooked = 0;
    if (++sizesLooked < ScreenGallery::phoneSizes().size()) return;
    for (size_t index = 0; index < kStillToMend.size(); ++index)
        EXPECT_TRUE(stillSeen[index]) << "mended, take it off the list: " << kStillToMend[index].page << " " << kStillToMend[index].problem
                                      << " " << kStillToMend[index].kind;
}

// One planted fault (or its sound form) on a stage laid over the started game.
struct Planted {
    const char* name;
    // Builds the views on the stage; the one the problem is about carries kPlantedTag.
    std::function<void(platform::View& stage)> plant;
    // A piece of the problem the look check must find, or nullptr when it must find none.
    const char* problem;
};

constexpr int kPlantedTag = 987001;
const platform::Color kCream = platform::Color::rgb(250, 236, 200);
const platform::Color kNight = platform::Color::rgb(40, 36, 48);

std::shared_ptr<platform::View> plate(platform::View& stage, platform::Rect frame, platform::Color colour)
{
    auto plate = std::make_shared<platform::View>(frame);
    plate->setBackgroundColor(colour);
    stage.addSubview(plate);
    return plate;
}

void outlinedText(platform::View& on, const std::string& text, platform::Point origin = {10, 10})
{
    auto label = CreateLable::CreateStrokeLable({origin, {120, 24}}, platform::Color::white(), 18, platform::Color::rgb(161, 52, 54), 1,
                                                text, false, platform::TextAlignment::Center);
    label->setTag(kPlantedTag);
    on.addSubview(label);
}

// A button's white title in an outline of the given colour and width, on a button face of one colour.
void buttonTitle(platform::View& stage, platform::Color face, platform::Color outline, float outlineWidth)
{
    auto button = std::make_shared<platform::Button>(platform::Rect{60, 200, 140, 40});
    button->setBackgroundColor(face);
    auto title = CreateLable::CreateStrokeLable({0, 0, 140, 40}, platform::Color::white(), 14, outline, outlineWidth, "Got it", false,
                                                platform::TextAlignment::Center);
    title->setTag(kPlantedTag);
    button->addSubview(title);
    stage.addSubview(button);
}

void plainText(platform::View& stage, platform::Rect frame, const std::string& text)
{
    auto label = CreateLable::CreateSimpleLable(frame, platform::Color::rgb(128, 61, 21), 15, text, false, platform::TextAlignment::Left);
    label->setTag(kPlantedTag);
    stage.addSubview(label);
}

void picture(platform::View& stage, platform::Point origin, const platform::ImagePtr& image)
{
    ASSERT_NE(image, nullptr);
    auto view = std::make_shared<platform::ImageView>(platform::Rect{origin, image->size()});
    view->setImage(image);
    stage.addSubview(view);
}

void card(platform::View& stage, const std::function<void(RaffleIconView&)>& change)
{
    auto card = RaffleIconView::raffleIconView();
    card->setTag(kPlantedTag);
    card->setFrame({100, 100, card->bounds().width(), card->bounds().height()});
    card->setupWithHealPotion(3);
    card->disableFlip();
    change(*card);
    stage.addSubview(card);
}

void control(platform::View& stage, platform::Rect frame)
{
    auto button = std::make_shared<platform::Button>(frame);
    button->setBackgroundColor(kNight);
    button->setTag(kPlantedTag);
    stage.addSubview(button);
}

const std::vector<Planted> kPlanted = {
    {"WhiteOutlinedTextOnCream", [](auto& stage) { outlinedText(*plate(stage, {40, 60, 140, 44}, kCream), "+10"); }, "has a contrast"},
    {"WhiteOutlinedTextOnNight", [](auto& stage) { outlinedText(*plate(stage, {40, 60, 140, 44}, kNight), "+10"); }, nullptr},
    // Read as drawn at this moment of its pulse, against the plate alone.
    {"PulsingOutlinedTextOnNight",
     [](auto& stage) {
         auto ground = plate(stage, {40, 60, 140, 44}, kNight);
         outlinedText(*ground, "+10");
         AnimationHelper::animateAdorn(ground->subviews().back(), 0.5f, 1.0f, 2.5f);
     },
     nullptr},
    // An outline in a colour of its own, about as light as the button, is read as the title's colour.
    {"OrangeOutlinedTitleOnAGoldButton",
     [](auto& stage) { buttonTitle(stage, platform::Color::rgb(150, 118, 40), platform::Color::rgb(241, 84, 0), 1); }, "has a contrast"},
    {"OrangeOutlinedTitleOnADeepGoldButton",
     [](auto& stage) { buttonTitle(stage, platform::Color::rgb(84, 64, 16), platform::Color::rgb(241, 84, 0), 1); }, nullptr},
    {"RedBrownOutlinedTitleOnAGreenButton",
     [](auto& stage) { buttonTitle(stage, platform::Color::rgb(62, 125, 54), platform::Color::rgb(157, 56, 0), 2); }, "has a contrast"},
    {"DarkOutlinedTitleOnAGreenButton",
     [](auto& stage) { buttonTitle(stage, platform::Color::rgb(62, 125, 54), platform::Color::rgb(40, 34, 30), 2); }, nullptr},
    {"PlainTextOverAPicture",
     [](auto& stage) {
         picture(stage, {-20, 100}, ImageService::load("story_sc4"));
         plainText(stage, {20, 225, 200, 20}, "Wild monsters roam");
     },
     "lies over platform::ImageView"},
    {"PlainTextOnItsPlateOverAPicture",
     [](auto& stage) {
         picture(stage, {-20, 100}, ImageService::load("story_sc4"));
         plainText(*plate(stage, {10, 215, 220, 40}, kCream), {10, 10, 200, 20}, "Wild monsters roam");
     },
     nullptr},
    {"OutlinedNameOverAMonster",
     [](auto& stage) {
         picture(stage, {100, 150}, GameMonsterImage::getTowerImage(1, 0));
         outlinedText(stage, "Pip", {72, 168});
     },
     "lies over platform::ImageView"},
    {"OutlinedNameOnItsPlateOverAMonster",
     [](auto& stage) {
         picture(stage, {100, 150}, GameMonsterImage::getTowerImage(1, 0));
         outlinedText(*plate(stage, {62, 160, 140, 44}, kNight), "Pip");
     },
     nullptr},
    {"OutlinedNameOverScenery",
     [](auto& stage) {
         picture(stage, {0, 0}, ImageService::load("dungeon_list_bg"));
         outlinedText(stage, "Crypt", {0, 230});
     },
     nullptr},
    {"OutlinedCountOnAnIcon",
     [](auto& stage) {
         auto ground = plate(stage, {40, 140, 160, 60}, kNight);
         picture(*ground, {60, 10}, ImageService::load("top_energy_1"));
         outlinedText(*ground, "10", {20, 20});
     },
     nullptr},
    {"CardPictureOutOfItsFrame", [](auto& stage) { card(stage, [](RaffleIconView& card) { card.iconView()->setFrame({-40, 4, 88, 88}); }); },
     "reaches out of the frame of RaffleIconView"},
    {"TextCutWithAnEllipsis", [](auto& stage) { plainText(*plate(stage, {0, 0, 320, 80}, kCream), {10, 10, 60, 20}, "Puff the Cloudling"); },
     "is cut to fit"},
    {"TextEndedWithAnEllipsisByHand",
     [](auto& stage) { plainText(*plate(stage, {0, 0, 320, 80}, kCream), {10, 10, 200, 20}, "Puff the Cloudli\u2026"); }, "is cut to fit"},
    {"ButtonBelowTheScreensBottom", [](auto& stage) { control(stage, {39, stage.bounds().height() - 10, 242, 35}); }, "off the screen"},
    {"CloseButtonReachingPastTheCorner", [](auto& stage) { control(stage, {stage.bounds().width() - 45, 40, 55, 45}); }, nullptr},
};

class ScreenLookFaultTest : public PlayThroughTest, public ::testing::WithParamInterface<Planted> {};

TEST_P(ScreenLookFaultTest, TheLookCheckFindsAPlantedFaultAndPassesItsSoundForm)
{
    startReturningPlayer(ScreenGallery::giveFirstMonster);
    ScreenGallery::closePopups();
    auto stage = std::make_shared<platform::View>(app->window().bounds());
    stage->setBackgroundColor(platform::Color::rgb(120, 150, 190));
    app->window().addSubview(stage);
    GetParam().plant(*stage);
    std::vector<std::string> found;
    for (const auto& problem : ScreenLook(app->window()).problems())
        if (problem.find("(tag " + std::to_string(kPlantedTag) + ")") != std::string::npos) found.push_back(problem);
    if (!GetParam().problem) {
        EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
        return;
    }
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const std::string& p) { return p.find(GetParam().problem) != std::string::npos; }))
        << ::testing::PrintToString(found);
}

INSTANTIATE_TEST_SUITE_P(Planted, ScreenLookFaultTest, ::testing::ValuesIn(kPlanted), [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreenLookTest, ::testing::ValuesIn(ScreenGallery::phoneSizes()),
                         [](const auto& info) { return ScreenGallery::sizeName(info.param); });

}  // namespace
