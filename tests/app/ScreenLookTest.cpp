#include "PlayThroughTest.h"
#include "ScreenLook.h"

#include "app/ScreenGallery.h"

#include <algorithm>

namespace {

// A problem the check finds on a page that is known and accepted: the page's name, a piece of the
// problem's text and, where the view has other problems that are not accepted, the kind of problem.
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
};

bool matches(const Known& known, const std::string& page, const std::string& problem)
{
    return page == known.page && problem.find(known.problem) != std::string::npos && problem.find(known.kind) != std::string::npos;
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
    ScreenGallery::visit([&](const ScreenGallery::Page& page) {
        for (const auto& problem : look.problems()) {
            auto known = [&](const Known& k) { return matches(k, page.name, problem); };
            if (std::any_of(kPlacedOver.begin(), kPlacedOver.end(), known) || std::any_of(kByDesign.begin(), kByDesign.end(), known))
                continue;
            ADD_FAILURE() << page.name << " at " << ScreenGallery::sizeName(GetParam()) << ": " << problem;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreenLookTest, ::testing::ValuesIn(ScreenGallery::phoneSizes()),
                         [](const auto& info) { return ScreenGallery::sizeName(info.param); });

}  // namespace
