#pragma once

#include <optional>
#include <string>

// A saved game the player cannot go on with, logged as an error and told to the player once:
// - lost: a mark beside the store (in the data folder, outside the store) says the player was saved
//   here, yet the store holds no saved player (it was emptied, deleted or replaced);
// - unusable: the store holds a saved player that does not load (it does not decrypt, is not JSON
//   or does not build); the entry itself was kept aside under its recovery key while loading.
class SavedGameLoss {
public:
    // At start-up, before the player is loaded: notes a loss.
    static void check();
    // The stored player did not load and a new game starts in its place.
    static void noteUnusable();
    // The player was saved: from now on the installation is known to have a saved game.
    static void noteSaved();
    // The string key of what the player is still to be told (a lost or an unusable saved game);
    // answered only once.
    static std::optional<std::string> takeNotice();
};
