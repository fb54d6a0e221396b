#include "PlayThroughTest.h"
#include "ScreenLook.h"

#include "app/ScreenGallery.h"

#include <algorithm>
#include <iostream>

namespace {

// A problem the check finds on a page that is known and accepted: the page's name and a piece of
// the problem's text.
struct Known {
    const char* page;
    const char* problem;
};

// Controls that lie over each other because the screen places them so.
const std::vector<Known> kPlacedOver = {
    // The summoning screens' box tabs are drawn like file tabs: each is moved 8 points under the one before.
    {"CallController", "platform::Button (tag 123000"},
    {"MainController", "platform::Button (tag 123000"},
    // The account popup's side tabs are stacked closer than their pictures are tall, the selected one in front.
    {"AccountPopView", "platform::Button (tag 123000"},
    // The rune panel's attack and defence buttons share their rounded rims.
    {"RunePanelView", "platform::Button at (-1, 169 45x45) overlaps platform::Button at (-1, 212 45x45)"},
};

// Known faults still to be mended; each goes from this list when its fix lands (the test prints
// the entries it no longer meets).
const std::vector<Known> kPending = {
    // White titles on the light title plate of the art (the lab's "Lab" plate and its kind).
    {"CollectController", "Label 'Energy island'"},
    {"LabController", "Label 'Energy island'"},
    {"LabController-11", "Label 'Energy island'"},
    {"DungeonVsController", "Label 'Dungeon'"},
    {"UpdateExView", "Label 'Level up'"},
    {"AccountPopView", "Label 'Me'"},
    {"AchievementListView", "Label 'Achievements'"},
    {"TowerSelectView", "Label 'Choose a tower'"},
    {"RunePanelView", "Label 'Attack runes'"},
    {"TestPopView", "Label 'Edit data'"},
    {"SettingPopView", "Label 'Settings'"},
    {"SettingPopView", "Label 'Share'"},
    {"SettingPopView", "Label 'Rate us'"},
    // White outlined titles on light buttons and plates.
    {"CollectController", "UIStrokeLabel 'Crystal'"},
    {"LabController", "UIStrokeLabel 'Crystal'"},
    {"LabController-11", "UIStrokeLabel 'Crystal'"},
    {"FirstPurchaseView", "UIStrokeLabel 'Got it'"},
    {"MallController", "UIStrokeLabel 'Got it'"},
    {"OpenTreasureView", "UIStrokeLabel 'Ten draws'"},
    {"CloudBackupTestView", "UIStrokeLabel 'clear'"},
    {"CloudBackupTestView", "UIStrokeLabel 'restore'"},
    {"UpgradeView", "UIStrokeLabel '+2%'"},
    // Pale text on the achievement cards and the alchemy rows.
    {"AchievementListView", "has a contrast of"},
    {"AlchemistPopView", "Label 'Alchemic Slime recipe formula'"},
    // Texts longer than the labels the screens give them.
    {"AchievementListView", "is cut to fit"},
    {"AlchemistPopView", "is cut to fit"},
    {"ProductInfoPopView", "is cut to fit"},
    {"DungeonListController", "Label 'The dungeon list could not be loaded. Try again?'"},
    {"MonsterInfoView", "Label 'A common wanderer of the towers"},
    {"MonsterInfoView", "Label 'Pip the Hatchling'"},
    {"PurchaseProgressView", "UIStrokeLabel 'Element essence'"},
    {"RaffleView", "Label 'Pick a card to win a reward!"},
    {"SkillPopView", "UIStrokeLabel 'Melee: strong against ranged, weak against magic.'"},
    {"TowerController", "UIVAlignmentLabel 'Gain experience by winning battles and collecting energy.'"},
    {"UpgradeView", "UIStrokeLabel 'Team HP bonus'"},
    // The tower names under the tower choice get an 11-point-wide label.
    {"TowerSelectView", "Label 'Tower of Dawn'"},
    {"TowerSelectView", "Label 'Thornwood Spire'"},
    {"TowerSelectView", "Label 'Tower of Storms'"},
    // Screens opened without the object they show draw empty backgrounds and team slots.
    {"DungeonTowerController", "ImageView at (0, 0 320x"},
    {"EndlessTowerController", "ImageView at (0, 0 320x"},
    {"DungeonVsController", "shows no picture"},
};

bool matches(const Known& known, const std::string& page, const std::string& problem)
{
    return page == known.page && problem.find(known.problem) != std::string::npos;
}

class ScreenLookTest : public PlayThroughTest, public ::testing::WithParamInterface<platform::Size> {
protected:
    void SetUp() override
    {
        PlayThroughTest::SetUp();
        app = std::make_unique<HeadlessApp>(GetParam());
    }
};

TEST_P(ScreenLookTest, EveryScreenAndPopupIsReadableUncutUnstackedAndPictured)
{
    startReturningPlayer();
    ScreenGallery::closePopups();
    ScreenLook look(app->window());
    std::vector<bool> pendingSeen(kPending.size(), false);
    ScreenGallery::visit([&](const ScreenGallery::Page& page) {
        for (const auto& problem : look.problems()) {
            auto known = [&](const Known& k) { return matches(k, page.name, problem); };
            if (std::any_of(kPlacedOver.begin(), kPlacedOver.end(), known)) continue;
            auto pending = std::find_if(kPending.begin(), kPending.end(), known);
            if (pending != kPending.end()) {
                pendingSeen[pending - kPending.begin()] = true;
                continue;
            }
            ADD_FAILURE() << page.name << " at " << ScreenGallery::sizeName(GetParam()) << ": " << problem;
        }
    });
    for (size_t k = 0; k < kPending.size(); ++k)
        if (!pendingSeen[k])
            std::cout << "mended, can leave the pending list: " << kPending[k].page << " " << kPending[k].problem << "\n";
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreenLookTest, ::testing::ValuesIn(ScreenGallery::phoneSizes()),
                         [](const auto& info) { return ScreenGallery::sizeName(info.param); });

}  // namespace
