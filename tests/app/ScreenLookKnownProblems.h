#pragma once

#include <string>
#include <vector>

// A problem the look check finds that is known and accepted where it is seen: where (a page of the
// gallery, or a play-through's step as stepName names it), a piece of the problem's text and, where
// the view has other problems that are not accepted, the kind of problem.
struct KnownProblem {
    const char* where;
    const char* problem;
    const char* kind = "";
};

// Controls that lie over each other because the screen places them so.
extern const std::vector<KnownProblem> kPlacedOver;
// What a screen shows so on purpose, each with its reason.
extern const std::vector<KnownProblem> kByDesign;
// Faults the check finds that are still to be mended; each goes when its screen is mended.
extern const std::vector<KnownProblem> kStillToMend;

// The one place the gallery's look and the play-throughs' looks ask whether a problem is known, and
// which entries have been matched. An entry that no look matches any more would hide a later fault
// on its view, so each must be matched. That is proven where every look that can match it runs in
// one process: a gallery page's entries at the end of the gallery's suite (both phone sizes), a
// step's entries at the end of the play-through suite the step belongs to.
class KnownProblems {
public:
    // "TowerJourneyTest: the raffle after a pick".
    static std::string stepName(const std::string& suite, const std::string& step);
    // Whether the problem is known where it is seen: on the gallery page named `where` (page empty),
    // or at the play-through step named `where` while `page` (the front-most popup's or the screen's
    // class) shows, where the entries of that class's gallery pages hold as well. Marks the entries
    // that know it as matched.
    static bool knows(const std::string& where, const std::string& page, const std::string& problem);
    // The gallery's entries, or the entries of one play-through suite's steps, that no look in this
    // process has matched.
    static std::vector<const KnownProblem*> unmatchedOfGallery();
    static std::vector<const KnownProblem*> unmatchedOfSuite(const std::string& suite);
    // "TowerSelectView 'Label 'Tower of Storms'' has a contrast".
    static std::string describe(const KnownProblem& known);
};
