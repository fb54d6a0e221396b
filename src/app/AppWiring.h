#pragma once

// Plugs the game's own implementations into the seams the model and the framework expose: the
// battle's world and the server client's link on the player, the monster downloads, the screens'
// throttled save, the image service, the launch's framework steps and the audio device. The
// start-up calls it once before the launch sequence.
class AppWiring {
public:
    static void plugAll();
    // The launch's framework steps: the blur warm-up, the covering removal of the opening story and
    // the crystal-amount message.
    static void plugLaunchScreens();
    // The monster downloads of a restored backup and the endless box's share of handed-out cards.
    static void plugMonsterLoads();
    // The start overlay, the opening story and the task controller of the game's own launch (the
    // launch's tests plug their own).
    static void plugWorldScreens();
    // The screens' save step: refreshes the online configuration when a save is due, then saves
    // the player through its throttle.
    static void saveGameData();
};
