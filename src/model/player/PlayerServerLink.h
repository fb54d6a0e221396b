#pragma once

#include "net/BHPlayerLink.h"

// The player's state as the server client reads and credits it (BHPlayerLink): the level,
// crystals, items, slots, runes and recipes, the owner of the save and the save itself. The
// start-up plugs it in.
class PlayerServerLink {
public:
    static BHPlayerLink link();
};
