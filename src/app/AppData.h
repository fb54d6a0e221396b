#pragma once

// Installs the game's analytics key at launch.
class AppData {
public:
    static void initAppData();
};
