/*
 * Checks every gallery screen and popup at each phone size, and checks the look check itself on
 * planted views. ScreenLookTest starts a returning player, walks the gallery and fails on each
 * problem from ScreenLook that KnownProblems does not know for that page. After all sizes have
 * run, it expects every gallery entry to have been matched. ScreenLookFaultTest lays a stage over
 * the started game and plants views, tagged kPlantedTag, from one Planted entry. It expects the
 * tagged problem named in the entry, or no tagged problem for a sound form.
 */
#include "PlayThroughTest.h"
#include "ScreenLook.h"
#include "ScreenLookKnownProblems.h"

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

// Each instance runs on a headless app of one phone size from ScreenGallery::phoneSizes().
class ScreenLookTest : public PlayThroughTest, public ::testing::WithParamInterface<platform::Size> {
protected:
    void SetUp() override
    {
        PlayThroughTest::SetUp();
        // The fixture's own app goes first: its end sets the screen back to the default size.
        app.reset();
        // Assigning without the reset above would build the new app before the old one is
        // destroyed, so the old one's end would undo the size the new one set.
        app = std::make_unique<HeadlessApp>(GetParam());
    }
    // Some problems show at one phone size only: the gallery's entries are proven once both sizes
    // have been looked at.
    static void TearDownTestSuite() { expectEachMatched(KnownProblems::unmatchedOfGallery()); }
};

// KnownProblems::knows is given an empty page, so only entries whose where equals the page's name
// excuse a problem and are marked matched. Entries of other pages of the same class do not excuse
// it.
TEST_P(ScreenLookTest, EveryScreenAndPopupIsReadableUncutUnstackedAndPictured)
{
    startReturningPlayer(ScreenGallery::giveFirstMonster);
    ScreenGallery::closePopups();
    // The look is made once on the window, and its problems are asked for again inside the
    // callback for each visited page.
    ScreenLook look(app->window());
    ScreenGallery::visit([&](const ScreenGallery::Page& page) {
        for (const auto& problem : look.problems())
            if (!KnownProblems::knows(page.name, {}, problem))
                ADD_FAILURE() << page.name << " at " << ScreenGallery::sizeName(GetParam()) << ": " << problem;
    });
}

// One planted fault (or its sound form) on a stage laid over the started game.
struct Planted {
    // Used as the instance's test name suffix, so it must be a valid gtest test name.
    const char* name;
    // Builds the views on the stage; the one the problem is about carries kPlantedTag.
    std::function<void(platform::View& stage)> plant;
    // A piece of the problem the look check must find, or nullptr when it must find none.
    const char* problem;
};

// The fault test keeps only problems whose text contains "(tag 987001)", so problems found on the
// started game's own views are ignored.
constexpr int kPlantedTag = 987001;
// A light plate colour for the fault cases and a dark one for their sound forms.
const platform::Color kCream = platform::Color::rgb(250, 236, 200);
const platform::Color kNight = platform::Color::rgb(40, 36, 48);

// The stage keeps the plate as a subview; it is returned so that callers can put their text on it
// rather than on the stage.
std::shared_ptr<platform::View> plate(platform::View& stage, platform::Rect frame, platform::Color colour)
{
    auto plate = std::make_shared<platform::View>(frame);
    plate->setBackgroundColor(colour);
    stage.addSubview(plate);
    return plate;
}

// Draws white 18-point text with a red-brown outline one point wide, in a 120x24 frame at origin
// within on. For example, at {72, 168} it spans x 72 to 192.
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
    // The title fills the 140x40 button, so the check reads it against the button's face colour.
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
    // Draws brown 15-point left-aligned text with no outline.
    auto label = CreateLable::CreateSimpleLable(frame, platform::Color::rgb(128, 61, 21), 15, text, false, platform::TextAlignment::Left);
    label->setTag(kPlantedTag);
    stage.addSubview(label);
}

void picture(platform::View& stage, platform::Point origin, const platform::ImagePtr& image)
{
    // An ASSERT inside a void helper ends only this helper. The failure is recorded, no picture is
    // added, and the plant goes on.
    ASSERT_NE(image, nullptr);
    // The image view takes the image's own size at origin.
    auto view = std::make_shared<platform::ImageView>(platform::Rect{origin, image->size()});
    view->setImage(image);
    stage.addSubview(view);
}

// The change runs after the heal-potion setup and flip disabling, so it acts on a finished card
// before the card is added to the stage.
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

// A dark button carrying the planted tag, used to test where controls sit against the screen's
// edges.
void control(platform::View& stage, platform::Rect frame)
{
    auto button = std::make_shared<platform::Button>(frame);
    button->setBackgroundColor(kNight);
    button->setTag(kPlantedTag);
    stage.addSubview(button);
}

// Cases mostly come in pairs of a fault and its sound form. For example, the white outlined "+10"
// expects a contrast problem on kCream and none on kNight.
const std::vector<Planted> kPlanted = {
    {"WhiteOutlinedTextOnCream", [](auto& stage) { outlinedText(*plate(stage, {40, 60, 140, 44}, kCream), "+10"); }, "has a contrast"},
    {"WhiteOutlinedTextOnNight", [](auto& stage) { outlinedText(*plate(stage, {40, 60, 140, 44}, kNight), "+10"); }, nullptr},
    // Read as drawn at this moment of its pulse, against the plate alone.
    {"PulsingOutlinedTextOnNight",
     [](auto& stage) {
         // outlinedText adds its label last, so the plate's last subview is the label that gets
         // animated.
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
         // The picture starts 20 points left of the stage, and the text at y 225 is drawn over it.
         picture(stage, {-20, 100}, ImageService::load("story_sc4"));
         plainText(stage, {20, 225, 200, 20}, "Wild monsters roam");
     },
     "lies over platform::ImageView"},
    {"PlainTextOnItsPlateOverAPicture",
     [](auto& stage) {
         // In this form the text sits on its own cream plate, so it lies over the plate and not
         // directly over the picture.
         picture(stage, {-20, 100}, ImageService::load("story_sc4"));
         plainText(*plate(stage, {10, 215, 220, 40}, kCream), {10, 10, 200, 20}, "Wild monsters roam");
     },
     nullptr},
    {"OutlinedNameOverAMonster",
     [](auto& stage) {
         // The name's 120-point frame at x 72 runs to 192, across the monster picture placed at x
         // 100.
         picture(stage, {100, 150}, GameMonsterImage::getTowerImage(1, 0));
         outlinedText(stage, "Pip", {72, 168});
     },
     "lies over platform::ImageView"},
    {"OutlinedNameOnItsPlateOverAMonster",
     [](auto& stage) {
         picture(stage, {100, 150}, GameMonsterImage::getTowerImage(1, 0));
         // In this form the name lies on a dark plate, at 10,10 inside it.
         outlinedText(*plate(stage, {62, 160, 140, 44}, kNight), "Pip");
     },
     nullptr},
    {"OutlinedNameOverScenery",
     [](auto& stage) {
         // The name lies over the scenery picture, yet no problem is expected.
         picture(stage, {0, 0}, ImageService::load("dungeon_list_bg"));
         outlinedText(stage, "Crypt", {0, 230});
     },
     nullptr},
    {"OutlinedCountOnAnIcon",
     [](auto& stage) {
         auto ground = plate(stage, {40, 140, 160, 60}, kNight);
         // The count's frame, from x 20 to 140 inside the plate, crosses the icon at x 60, and no
         // problem is expected.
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

// Keeps the app of the base fixture and is parametrized by one Planted case.
class ScreenLookFaultTest : public PlayThroughTest, public ::testing::WithParamInterface<Planted> {};

TEST_P(ScreenLookFaultTest, TheLookCheckFindsAPlantedFaultAndPassesItsSoundForm)
{
    startReturningPlayer(ScreenGallery::giveFirstMonster);
    ScreenGallery::closePopups();
    // The stage covers the whole window and is added last, above the started game's views.
    auto stage = std::make_shared<platform::View>(app->window().bounds());
    stage->setBackgroundColor(platform::Color::rgb(120, 150, 190));
    app->window().addSubview(stage);
    GetParam().plant(*stage);
    std::vector<std::string> found;
    for (const auto& problem : ScreenLook(app->window()).problems())
        if (problem.find("(tag " + std::to_string(kPlantedTag) + ")") != std::string::npos) found.push_back(problem);
    // A null problem marks a sound form: no tagged problem may be found.
    if (!GetParam().problem) {
        EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
        return;
    }
    // At least one tagged problem must contain the expected piece of text.
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const std::string& p) { return p.find(GetParam().problem) != std::string::npos; }))
        << ::testing::PrintToString(found);
}

// Each instance is named by its Planted case's name.
INSTANTIATE_TEST_SUITE_P(Planted, ScreenLookFaultTest, ::testing::ValuesIn(kPlanted), [](const auto& info) { return info.param.name; });

// One instance per phone size, named by its size. TearDownTestSuite runs only after every size, so
// gallery entries seen at a single size still count as matched.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreenLookTest, ::testing::ValuesIn(ScreenGallery::phoneSizes()),
                         [](const auto& info) { return ScreenGallery::sizeName(info.param); });

}  // namespace
