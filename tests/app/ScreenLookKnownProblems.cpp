#include "ScreenLookKnownProblems.h"

#include <functional>
#include <set>
#include <string_view>

const std::vector<KnownProblem> kPlacedOver = {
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
    // The potion panel's buttons are 60 points wide and 55 apart, so their frames share 5 points; each
    // takes taps only on its 44-point picture, and the pictures stand 11 points apart.
    {"TowerJourneyTest: the versus popup", "GroupBloodButton at (202, 433 60x60) overlaps BloodButton", "by 5x60 points"},
};

const std::vector<KnownProblem> kByDesign = {
    // The crystal island is dimmed and pulses while the server clock does not run (the game plays offline).
    {"CollectController", "UIStrokeLabel 'Crystal'", "has a contrast"},
    // An empty team card shows no head, only its empty mark.
    {"DungeonVsController", "95x63) shows no picture"},
    {"BattleController", "95x63) shows no picture"},
    {"TowerJourneyTest: the versus popup", "95x63) shows no picture"},
    {"EndlessDungeonJourneyTest: the dungeon's versus popup", "95x63) shows no picture"},
    // The potions' warning lights draw only while a monster's HP runs low.
    {"BattleController", "75x75) shows no picture"},
    // The level-up bonus is orange in a thick black outline over the darkened backdrop: it reads
    // against its outline.
    {"UpgradeView", "UIStrokeLabel '+2%'", "has a contrast"},
    // The start prompt's pulse begins at half opacity, where it measures 1.43:1 over the artwork (at
    // full opacity it reads).
    {"NewGameJourneyTest: the start overlay", "UIStrokeLabel 'Tap to start'", "has a contrast"},
    // The product cells' names are white in a thick dark brown outline on the cream cell: the fill
    // measures 1.15:1 to 1.27:1, the outline carries the letters.
    {"MallSocialJourneyTest: the mall", "UIStrokeLabel '", "has a contrast"},
    // The enemy's name is in its rarity colour in a thin black outline and its form name in grey, on
    // the light enemy panel: 1.31:1 for a pale rarity colour, 2.7:1 to 2.92:1 for the grey.
    {"TowerJourneyTest: the versus popup", "UIStrokeLabel 'Puff the Cloudling'", "has a contrast"},
    {"TowerJourneyTest: the versus popup", "UIStrokeLabel 'Zephyr Imp'", "has a contrast"},
    {"TowerJourneyTest: the versus popup", "platform::Label '(Elder)'", "has a contrast"},
    {"TowerJourneyTest: the versus popup", "platform::Label '(Young)'", "has a contrast"},
    // A monster's description is orange on the white bubble that the speeches' dark brown shares: it
    // measures 2.65:1, and a bubble dark enough for it would lose the speeches.
    {"MonsterInfoView", "platform::Label 'A common wanderer", "has a contrast"},
    // Once a raffle card is picked, the cards not picked fade to a fifth of their opacity, names and
    // amounts with them (1.24:1 to 1.54:1), so that the won card stands out.
    {"NewGameJourneyTest: the raffle after a pick", "UIStrokeLabel '", "has a contrast"},
    {"TowerJourneyTest: the raffle after a pick", "UIStrokeLabel '", "has a contrast"},
    {"RaffleView-picked", "UIStrokeLabel 'x20'", "has a contrast"},
    {"RaffleView-picked", "UIStrokeLabel 'Fire'", "has a contrast"},
    {"RaffleView-picked", "UIStrokeLabel 'x1'", "has a contrast"},
    {"RaffleView-picked", "UIStrokeLabel 'Crystals'", "has a contrast"},
    {"RaffleView-picked", "UIStrokeLabel 'x5'", "has a contrast"},
    {"RaffleView-picked", "UIStrokeLabel 'Fragments'", "has a contrast"},
    {"RaffleView-picked", "UIStrokeLabel 'x2'", "has a contrast"},
    {"RaffleView-picked", "UIStrokeLabel 'Rune of Fury'", "has a contrast"},
    {"RaffleView-picked", "UIStrokeLabel 'x30'", "has a contrast"},
    {"RaffleView-picked", "UIStrokeLabel 'Element essence'", "has a contrast"},
    // A turned reward card's star row hangs 17 points down its name banner, which rests at 70 on the
    // 96-point card: the stars lie over the card's bottom rim.
    {"NewGameJourneyTest: the raffle after a pick", "reaches out of the frame of RaffleIconView"},
    {"TowerJourneyTest: the raffle after a pick", "reaches out of the frame of RaffleIconView"},
    // A dungeon tower of one floor shows its boss in the middle of the floor, its name across the
    // boss's picture.
    {"DungeonTowerController", "UIStrokeLabel 'Pip the Hatchling'", "lies over platform::ImageView"},
};

const std::vector<KnownProblem> kStillToMend = {
    // The raffle's cost line is red in a thin white outline; over the light parts of the blurred
    // battle behind the popup it stands out too little.
    {"RaffleView-picked", "UIStrokeLabel 'Cost: 1'", "has a contrast"},
};

namespace {

constexpr std::string_view kStepSeparator = ": ";

bool isStep(const KnownProblem& known) { return std::string_view(known.where).find(kStepSeparator) != std::string_view::npos; }

// The class a gallery page shows: a class shown in two ways has a page for each ("LabController-11").
std::string_view pageClass(std::string_view page) { return page.substr(0, page.find('-')); }

// The entries that a look matched where they name: a gallery entry that a play-through's look
// matches on the same class proves nothing about the gallery's page.
std::set<const KnownProblem*>& matchedEntries()
{
    static std::set<const KnownProblem*> matched;
    return matched;
}

std::vector<const KnownProblem*> unmatchedOf(const std::function<bool(const KnownProblem&)>& belongs)
{
    std::vector<const KnownProblem*> unmatched;
    for (const auto* list : {&kPlacedOver, &kByDesign, &kStillToMend})
        for (const auto& known : *list)
            if (belongs(known) && !matchedEntries().contains(&known)) unmatched.push_back(&known);
    return unmatched;
}

}  // namespace

std::string KnownProblems::stepName(const std::string& suite, const std::string& step) { return suite + std::string(kStepSeparator) + step; }

bool KnownProblems::knows(const std::string& where, const std::string& page, const std::string& problem)
{
    bool known = false;
    for (const auto* list : {&kPlacedOver, &kByDesign, &kStillToMend})
        for (const auto& entry : *list) {
            const bool named = where == entry.where;
            const bool onItsClass = !page.empty() && !isStep(entry) && pageClass(entry.where) == page;
            if ((!named && !onItsClass) || problem.find(entry.problem) == std::string::npos || problem.find(entry.kind) == std::string::npos)
                continue;
            if (named) matchedEntries().insert(&entry);
            known = true;
        }
    return known;
}

std::vector<const KnownProblem*> KnownProblems::unmatchedOfGallery()
{
    return unmatchedOf([](const KnownProblem& known) { return !isStep(known); });
}

std::vector<const KnownProblem*> KnownProblems::unmatchedOfSuite(const std::string& suite)
{
    const std::string steps = stepName(suite, "");
    return unmatchedOf([&](const KnownProblem& known) { return std::string_view(known.where).starts_with(steps); });
}

std::string KnownProblems::describe(const KnownProblem& known)
{
    return std::string(known.where) + " '" + known.problem + "'" + (*known.kind ? std::string(" ") + known.kind : "");
}
