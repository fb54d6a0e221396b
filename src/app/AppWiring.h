#pragma once

// Plugs the game's own implementations into the seams the model and the framework expose: the
// battle's world and the server client's link on the player, the monster downloads, the screens'
// throttled save, the image service and the audio device. The
// start-up calls it once before the launch sequence.
class AppWiring {
public:
    static void plugAll();
    // The monster downloads of a restored backup and the endless box's share of handed-out cards.
    static void plugMonsterLoads();
    // The screens' save step: refreshes the online configuration when a save is due, then saves
    // the player through its throttle.
    static void saveGameData();
};
