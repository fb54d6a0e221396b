#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/BrinholdTest.h"
#include "support/LoopbackGameServer.h"
#include "support/ZipBuilder.h"

class DungeonItem;

// A fresh world with the static data, the data folder "GD", the player's battle world and a
// loopback game server that serves the dungeons' files under /GD/.
class DungeonTest : public BrinholdTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path gdFolder() const;
    std::string fileUrl(const std::string& name) const { return "http://" + server.host() + "/GD/" + name; }
    // The configuration of dungeon `dungeonId`: the tower `towerOf(dungeonId)` of three floors
    // (its id * 10 + 1 to + 3, the last the boss), the added monster 3101 with its image
    // archive "m3101.zip", and the dungeon's own offer of monster 2 at level 1.
    static Json configFor(int32_t dungeonId);
    static int32_t towerOf(int32_t dungeonId) { return 9000 + dungeonId; }
    // Serves the configuration (encrypted when asked) as "d<id>.cfg" and an archive of one image
    // as "d<id>.zip"; answers the server's list entry for it.
    Json serveDungeon(int32_t dungeonId, bool encrypted = false, int32_t reqLv = 1);
    void serveZip(const std::string& name, const brinhold_test::ZipBuilder& zip);
    static std::string readFile(const std::filesystem::path& path);
    // Runs the main loop until `done` (transfers complete on worker threads).
    void waitFor(const std::function<bool()>& done);
    // Downloads a dungeon's files through the loader and answers the final report's ok flag.
    bool download(const std::shared_ptr<DungeonItem>& item, bool force = false);

    brinhold_test::LoopbackGameServer server;
};
