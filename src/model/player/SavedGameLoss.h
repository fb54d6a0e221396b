#pragma once

// A store that lost its saved game while the installation is known: a mark beside the store (in the
// data folder, outside the store) says the player was saved here, yet the store holds no saved
// player (it was emptied, deleted or replaced). The new game that starts then is logged as an error
// and the player is told, once.
class SavedGameLoss {
public:
    // At start-up, before the player is loaded: notes a loss.
    static void check();
    // The player was saved: from now on the installation is known to have a saved game.
    static void noteSaved();
    // Whether the player is still to be told of a loss; true only once.
    static bool takeNotice();
};
