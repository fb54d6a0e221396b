#pragma once

#include "platform/ui/Geometry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameData;

namespace platform {
class Window;
}

// Every screen and popup the game can show, each opened on its own over the started game: the one
// list that the every-screen tests, the look check and the gallery of pictures go through.
class ScreenGallery {
public:
    // One screen or popup: a name for files and failure messages, and how it is opened. Opening
    // answers how it is closed again, or nothing when the screen or popup could not be built.
    struct Page {
        std::string name;
        std::function<std::function<void()>()> open;
    };
    // Every registered screen number, then every registered popup class.
    static std::vector<Page> pages();
    // The phone sizes the game lays itself out for, in points.
    static const std::vector<platform::Size>& phoneSizes();
    // "320x480".
    static std::string sizeName(platform::Size size);

    // Marks the player as one who has seen the opening story and finished the tutorial quests, so
    // the screens show themselves as they do for most of the game (saved by the caller).
    static void passTutorial();
    // Gives the player the monster the first quest brings, idle in the first slot and chosen to
    // fight, as a player past the tutorial has it (saved by the caller).
    static void giveFirstMonster(GameData& data);
    // Takes away the popups that lie over the screens after the start-up (the start overlay, the
    // story), so a page is seen alone over the lab.
    static void closePopups();
    // Opens each page in the started game, lets its opening animations end on the run loop's (fake)
    // clock and calls `look` while it is shown.
    static void visit(const std::function<void(const Page& page)>& look);

    // Starts the game headless at each phone size, on a fake clock and a seeded random source, for a
    // player past the tutorial (in the data folder, which should be a fresh one), and writes
    // <folder>/<page>-<size>.png for every page; false when a picture could not be written.
    static bool write(const std::filesystem::path& folder);

private:
    static constexpr int64_t kSettleMs = 3000;
    static constexpr int kTutorialQuests = 8;
    static constexpr int kQuestRewarded = 4;
};
