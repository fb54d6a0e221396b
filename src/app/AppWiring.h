#pragma once

// Plugs the game's own implementations into every hook the lower layers expose: the battle's world,
// the server client's link on the player, the server clock, the dungeon and endless content of the
// static lookups, the monster downloads, the store's crediting, the bars, the screens' throttled
// save and the end of the process, the image service and the audio device. The start-up calls it
// once, before anything of the game runs.
class AppWiring {
public:
    static void plugAll();
    // The screens' save step: refreshes the online configuration when a save is due, then saves
    // the player through its throttle.
    static void saveGameData();

private:
    static void plugOutsideContent();
    // The monster downloads of a restored backup and the endless box's share of handed-out cards.
    static void plugMonsterLoads();
    static void plugStore();
};
