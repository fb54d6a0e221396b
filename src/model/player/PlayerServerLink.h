#pragma once

// Plugs the player's state into what the server client reads and credits (BHPlayerLink): the
// level, crystals, items, slots, the owner of the save and the save itself. The start-up calls
// plug() once; grants that belong to the quest rewards, the alchemy workshop or the dungeon's card
// loader are wired by them into the same link.
class PlayerServerLink {
public:
    static void plug();
};
