#pragma once

#include <map>
#include <string>

// The plain JSON texts that the developer writer encrypts into the static data files.
class AppDataString {
public:
    std::string monsterString;
    std::string towerString;
    std::string gameString;
    std::string questString;
    std::string nightmareString;
    std::string achievementsString;
    std::string addMonstersString;
    // Dungeon file name ("fb_2001_1.txt") -> its JSON text.
    std::map<std::string, std::string> dungeonDic;
};
