/*
 * Tests DungeonLoader and DungeonDownloads against the loopback game server from DungeonTest. It
 * covers listing dungeons, cool-down and entry-time requests, and downloading a dungeon's
 * configuration and data archive with progress reports and per-file state. It also checks archive
 * safety limits, URL scheme handling, monster archive downloads and merging extra monster data.
 * Most loader calls answer through callbacks on a later step, so tests poll with waitFor. Where
 * the loader can answer at once (a null item, files already present, a missing address), tests
 * check the reports right after the call without waiting. File states are read from DungeonItem's
 * isLoaded and isDataLoaded.
 */
#include "DungeonTestSupport.h"

#include <optional>

#include "BaseFunction/AppDataHelper.h"
#include "model/monster/MonsterBox.h"
#include "model/monster/MonsterCard.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "model/world/dungeon/DungeonDownloads.h"
#include "model/world/dungeon/DungeonItem.h"
#include "model/world/dungeon/DungeonLoader.h"
#include "model/world/dungeon/DungeonTower.h"
#include "model/world/dungeon/GameDungeon.h"
#include "platform/foundation/Settings.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// One call of the progress callback: whether it reports success, whether more reports follow, and
// the progress value.
struct Report {
    bool ok;
    bool inProgress;
    float progress;
};

class DungeonLoaderTest : public DungeonTest {
protected:
    // Has the test server serve dungeon files and builds an item from the list entry the server
    // would send. isEncrypt follows the same flag as the served file.
    std::shared_ptr<DungeonItem> listedItem(int32_t dungeonId, bool encrypted = false)
    {
        const Json entry = serveDungeon(dungeonId, encrypted);
        auto item = DungeonItem::create();
        item->dungeonId = dungeonId;
        item->dungeonUrl = entry["dungeon_url"];
        item->dataUrl = entry["data_url"];
        item->isEncrypt = encrypted ? 1 : 0;
        return item;
    }
    std::vector<Report> reports;
    // The callback appends every report in arrival order, so tests can check the last one, count
    // the final ones and check that progress never decreases.
    DungeonLoader::ProcessBlock recorder()
    {
        return [this](const std::shared_ptr<DungeonItem>&, bool ok, bool inProgress, float progress) {
            reports.push_back({ok, inProgress, progress});
        };
    }
};

TEST_F(DungeonLoaderTest, TheListKeepsTheOpenDungeonsInReplyOrder)
{
    Json first = serveDungeon(7);
    Json closed = serveDungeon(8);
    closed["is_open"] = 0;
    Json third = serveDungeon(9);
    third["req_lv"] = "12";
    // The reply mixes a null entry, an empty object and a closed dungeon among the open ones. Only
    // dungeons 7 and 9 should survive, in reply order.
    server.setResult("LISTDUNGEONS", {{"dungeons", Json::array({first, nullptr, Json::object(), closed, third})}});
    std::optional<std::pair<std::vector<std::shared_ptr<DungeonItem>>, bool>> answer;
    DungeonLoader::getDungeonList([&](const auto& list, bool ok) { answer = {list, ok}; });
    waitFor([&] { return answer.has_value(); });
    ASSERT_TRUE(answer->second);
    ASSERT_EQ(answer->first.size(), 2u);
    const auto& item = *answer->first[0];
    EXPECT_EQ(item.dungeonId, 7);
    EXPECT_EQ(item.dungeontName, "crypt7");
    EXPECT_EQ(item.dungeonUrl, fileUrl("d7.cfg"));
    EXPECT_EQ(item.monsterId, 3101);
    EXPECT_EQ(item.reqTowerId, 1);
    EXPECT_TRUE(item.isOpen);
    EXPECT_EQ(item.getDungeonName(), "Crypt 7");
    EXPECT_EQ(answer->first[1]->dungeonId, 9);
    // req_lv arrives as the string "12" and is read as the number 12.
    EXPECT_EQ(answer->first[1]->reqLv, 12);
    // The list request is sent with an empty argument object.
    EXPECT_EQ(server.requestsFor("LISTDUNGEONS").back().arg, Json::object());
}

TEST_F(DungeonLoaderTest, AFailedListAnswersAnEmptyListAndNo)
{
    server.setBehaviour("LISTDUNGEONS", {brinhold_test::LoopbackGameServer::Fault::status, 500, 0});
    std::optional<bool> ok;
    // count starts at 99 so that a 0 afterwards proves the callback ran and passed an empty list.
    size_t count = 99;
    DungeonLoader::getDungeonList([&](const auto& list, bool answer) {
        ok = answer;
        count = list.size();
    });
    waitFor([&] { return ok.has_value(); });
    EXPECT_FALSE(*ok);
    EXPECT_EQ(count, 0u);
}

TEST_F(DungeonLoaderTest, CoolDownAndEntryTimeNameTheDevice)
{
    server.setResult("QUERYDUNGEONCD", {{"is_cd", 1}});
    server.setResult("UPDATEDUNGEONTIME", {{"time", 1767225600}});
    std::optional<Json> cooldown;
    std::optional<std::optional<int64_t>> time;
    // A failure would store "failed", so the check below also proves ok was true.
    DungeonLoader::checkDungeonNetCD([&](const Json& value, bool ok) { cooldown = ok ? value : Json("failed"); });
    DungeonLoader::updateDungeonDate(7, [&](std::optional<int64_t> value, bool) { time = value; });
    waitFor([&] { return cooldown.has_value() && time.has_value(); });
    EXPECT_EQ(*cooldown, 1);
    EXPECT_EQ(*time, std::optional<int64_t>(1767225600));
    const Json arg = server.requestsFor("UPDATEDUNGEONTIME").back().arg;
    // The request carries dungeon_id 10000 and a non-empty device id.
    EXPECT_EQ(arg["dungeon_id"], 10000);
    EXPECT_FALSE(arg["device_id"].get<std::string>().empty());

    // A time below 1 is no entry time.
    server.setResult("UPDATEDUNGEONTIME", {{"time", 0}});
    std::optional<bool> ok;
    // The time-0 reply is not turned into a value; the callback receives an empty optional and
    // false.
    DungeonLoader::updateDungeonDate(7, [&](std::optional<int64_t> value, bool answer) {
        ok = answer;
        EXPECT_FALSE(value.has_value());
    });
    waitFor([&] { return ok.has_value(); });
    EXPECT_FALSE(*ok);
}

TEST_F(DungeonLoaderTest, BothFilesArriveTheArchiveIsUnpackedAndProgressEndsAtOne)
{
    const auto item = listedItem(7);
    DungeonLoader::loadDungeonItemFile(item, false, recorder());
    // The last report with inProgress false is the single end of both downloads.
    waitFor([&] { return !reports.empty() && !reports.back().inProgress; });
    ASSERT_TRUE(reports.back().ok);
    EXPECT_FLOAT_EQ(reports.back().progress, 1.0f);
    EXPECT_EQ(item->isLoaded, DungeonItem::filePresent);
    EXPECT_EQ(item->isDataLoaded, DungeonItem::filePresent);
    // Each downloaded file sits in a folder named by the dungeon id, while the archive's contents
    // unpack relative to the data folder itself.
    EXPECT_TRUE(fs::exists(gdFolder() / "7" / "d7.cfg"));
    EXPECT_TRUE(fs::exists(gdFolder() / "7" / "d7.zip"));
    EXPECT_EQ(readFile(gdFolder() / "dungeon7" / "tower.png"), "png-bytes-7");
    for (size_t i = 1; i < reports.size(); ++i)
        EXPECT_GE(reports[i].progress, reports[i - 1].progress);
    EXPECT_TRUE(DungeonLoader::checkDungeonLocalData(item));
    EXPECT_EQ(item->getDungeonTower()->getGameTower()->floors.size(), 3u);

    // Present files are not fetched again unless forced.
    server.serveFile("/GD/d7.cfg", "", 500);
    reports.clear();
    // Both files are present and force is false, so the loader answers at once with one final
    // success and no transfer.
    DungeonLoader::loadDungeonItemFile(item, false, recorder());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].ok);
    EXPECT_FALSE(reports[0].inProgress);
    // Forcing refetches the configuration, which now fails with status 500. Only the
    // configuration's state turns to failed; the data archive stays present.
    EXPECT_FALSE(download(item, true));
    EXPECT_EQ(item->isLoaded, DungeonItem::fileFailed);
    EXPECT_EQ(item->isDataLoaded, DungeonItem::filePresent);
    // The failed transfer left the earlier configuration file in place.
    EXPECT_NE(item->getDungeonTower(), nullptr);
}

TEST_F(DungeonLoaderTest, AFailedDataArchiveIsReportedAndALaterTryFetchesOnlyIt)
{
    const auto item = listedItem(7);
    server.serveFile("/GD/d7.zip", "", 404);
    // The configuration arrives but the archive gets 404, so the two files end in different
    // states.
    EXPECT_FALSE(download(item));
    EXPECT_EQ(item->isLoaded, DungeonItem::filePresent);
    EXPECT_EQ(item->isDataLoaded, DungeonItem::fileFailed);

    server.serveFile("/GD/d7.cfg", "", 500);  // would fail if it were fetched again
    serveZip("d7.zip", brinhold_test::ZipBuilder().add("dungeon7/tower.png", "second"));
    // Only the failed archive is fetched again; a second fetch of the configuration would fail.
    // The new archive's contents replace the old tower image.
    EXPECT_TRUE(download(item));
    EXPECT_EQ(readFile(gdFolder() / "dungeon7" / "tower.png"), "second");
}

TEST_F(DungeonLoaderTest, AFailedConfigurationIsReportedAtOnceAndAgainWhenTheDataEnds)
{
    const auto item = listedItem(7);
    server.serveFile("/GD/d7.cfg", "", 500);
    DungeonLoader::loadDungeonItemFile(item, false, recorder());
    // Each download reports in the same step that sets its state, so both have reported once both
    // states are set. The configuration's failure is told at once; when the data archive ends
    // after it, the failure is told again, never a success.
    waitFor([&] { return item->isLoaded != DungeonItem::fileNone && item->isDataLoaded != DungeonItem::fileNone; });
    std::vector<bool> ends;
    for (const auto& report : reports)
        if (!report.inProgress)
            ends.push_back(report.ok);
    ASSERT_FALSE(ends.empty());
    // At most two final reports, and none of them a success.
    EXPECT_LE(ends.size(), 2u);
    EXPECT_EQ(std::count(ends.begin(), ends.end(), true), 0);
    // The archive still arrives and is marked present even though the configuration failed.
    EXPECT_EQ(item->isDataLoaded, DungeonItem::filePresent);
}

TEST_F(DungeonLoaderTest, TheOlderLoaderTellsOnlyTheEndOfBothFiles)
{
    std::vector<std::pair<std::shared_ptr<DungeonItem>, bool>> ends;
    const auto record = [&](const std::shared_ptr<DungeonItem>& item, bool ok) { ends.emplace_back(item, ok); };
    // A null item reports failure at once, through the same callback, before the call returns.
    DungeonLoader::loadNetDungeonData(nullptr, false, record);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0].second);

    const auto item = listedItem(7);
    ends.clear();
    // This loader passes only (item, ok) once both files have ended, with no progress reports.
    DungeonLoader::loadNetDungeonData(item, false, record);
    waitFor([&] { return !ends.empty(); });
    EXPECT_EQ(ends[0].first, item);
    EXPECT_TRUE(ends[0].second);
    EXPECT_EQ(readFile(gdFolder() / "dungeon7" / "tower.png"), "png-bytes-7");

    server.serveFile("/GD/d7.zip", "", 404);
    ends.clear();
    // With force set the archive is fetched again, its 404 makes the one answer false, and the
    // data state turns to failed.
    DungeonLoader::loadNetDungeonData(item, true, record);
    waitFor([&] { return !ends.empty(); });
    EXPECT_FALSE(ends[0].second);
    EXPECT_EQ(item->isDataLoaded, DungeonItem::fileFailed);
}

TEST_F(DungeonLoaderTest, ANeededFileWithoutAnAddressFailsAtOnce)
{
    const auto item = listedItem(7);
    // With no data address the archive cannot be fetched at all.
    item->dataUrl = "";
    DungeonLoader::loadDungeonItemFile(item, false, recorder());
    // Reported before any transfer could end.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].ok);
    EXPECT_EQ(item->isDataLoaded, DungeonItem::fileFailed);
    // The configuration download still runs and succeeds after the early failure report.
    waitFor([&] { return item->isLoaded != DungeonItem::fileNone; });
    EXPECT_EQ(item->isLoaded, DungeonItem::filePresent);
}

TEST_F(DungeonLoaderTest, UnsafeOrBrokenArchivesAreRefusedAndLeaveTheDungeonNotLoaded)
{
    // Limits are lowered to 5 entries and 1000 bytes so the cases stay small. Six entries and one
    // 5000-byte entry each exceed them.
    platform::Settings::shared().setOverride("dungeonArchiveMaxEntries", 5);
    platform::Settings::shared().setOverride("dungeonArchiveMaxBytes", 1000);
    const std::string outside = (dataDir / "outside.txt").string();
    struct Case {
        const char* what;
        std::function<void(brinhold_test::ZipBuilder&)> build;
    };
    const std::vector<Case> cases = {
        {"absolute name", [&](auto& zip) { zip.add(outside, "x"); }},
        {"parent folder", [](auto& zip) { zip.add("../outside.txt", "x"); }},
        {"parent inside", [](auto& zip) { zip.add("dungeon7/../../outside.txt", "x"); }},
        {"symbolic link", [](auto& zip) { zip.add("link", "/etc/passwd", 0120777); }},
        {"too many entries",
         [](auto& zip) {
             for (int i = 0; i < 6; ++i)
                 zip.add("many/" + std::to_string(i), "x");
         }},
        {"too large", [](auto& zip) { zip.add("big.png", std::string(5000, 'b')); }},
    };
    // Each archive also holds a harmless entry. If that entry is missing afterwards, the archive
    // was refused as a whole and not partly unpacked.
    for (const auto& hostile : cases) {
        SCOPED_TRACE(hostile.what);
        const auto item = listedItem(7);
        brinhold_test::ZipBuilder zip;
        zip.add("dungeon7/fine.png", "fine");
        hostile.build(zip);
        serveZip("d7.zip", zip);
        EXPECT_FALSE(download(item));
        EXPECT_EQ(item->isDataLoaded, DungeonItem::fileFailed);
        EXPECT_FALSE(fs::exists(outside));
        EXPECT_FALSE(fs::exists(gdFolder() / "dungeon7" / "fine.png"));
        // A refused archive is not kept in the dungeon's folder either.
        EXPECT_FALSE(fs::exists(gdFolder() / "7" / "d7.zip"));
        EXPECT_FALSE(fs::exists(gdFolder() / "link"));
    }
    // Text that is no archive at all.
    const auto item = listedItem(7);
    server.serveFile("/GD/d7.zip", "this is not a zip archive");
    EXPECT_FALSE(download(item));
    EXPECT_EQ(item->isDataLoaded, DungeonItem::fileFailed);
}

TEST_F(DungeonLoaderTest, DungeonsWhoseFilesShareANameKeepTheirOwn)
{
    std::vector<std::shared_ptr<DungeonItem>> items;
    // Both dungeons serve files with the same names, dungeon.cfg and data.zip, from different
    // server folders.
    for (const auto& [dungeonId, folder] : {std::pair{7, "a"}, std::pair{8, "b"}}) {
        auto item = listedItem(dungeonId);
        server.serveFile("/GD/" + std::string(folder) + "/dungeon.cfg", configFor(dungeonId).dump());
        const auto built = dataDir / (std::string(folder) + "-data.zip");
        ASSERT_TRUE(brinhold_test::ZipBuilder().add("pic.png", folder).write(built));
        server.serveFile("/GD/" + std::string(folder) + "/data.zip", readFile(built));
        item->dungeonUrl = fileUrl(std::string(folder) + "/dungeon.cfg");
        item->dataUrl = fileUrl(std::string(folder) + "/data.zip");
        ASSERT_TRUE(download(item));
        items.push_back(item);
    }
    // Each dungeon still reads its own configuration, because its files are stored under its own
    // id.
    for (const auto& item : items) {
        SCOPED_TRACE(item->dungeonId);
        EXPECT_TRUE(DungeonLoader::checkDungeonLocalData(item));
        EXPECT_EQ(item->getDungeonTower()->getGameTower()->towerId, towerOf(item->dungeonId));
    }
}

TEST_F(DungeonLoaderTest, AnAddressWithoutSchemeIsFetchedOverHttp)
{
    struct Case {
        std::string url;
        std::string fetched;
    };
    const std::vector<Case> cases = {
        {"host/GD/a.zip", "http://host/GD/a.zip"},
        {"host/get?from=http://other/a.zip", "http://host/get?from=http://other/a.zip"},
        {"http://host/a.zip", "http://host/a.zip"},
        {"https://host/a.zip", "https://host/a.zip"},
        {"HTTP://host/a.zip", "HTTP://host/a.zip"},
        {"ftp://host/a.zip", "ftp://host/a.zip"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DungeonDownloads::fileUrl(c.url), c.fetched) << c.url;

    const auto item = listedItem(7);
    // server.host() gives an address without a scheme, and the download still succeeds over plain
    // HTTP.
    item->dungeonUrl = server.host() + "/GD/d7.cfg";
    EXPECT_TRUE(download(item));
    EXPECT_TRUE(fs::exists(gdFolder() / "7" / "d7.cfg"));
}

TEST_F(DungeonLoaderTest, MonsterArchivesAreFetchedForMonstersWithoutImages)
{
    // Monster 3101 comes with a dungeon; its images arrive in its own archive.
    auto dungeon = GameDungeon::shareInstance();
    // Monster 3101 is added from the dungeon configuration, with its own archive address on the
    // test server.
    auto added = GameMonster::objectFromDictionary(configFor(7)["monsters"][0]);
    added->monsterUrl = fileUrl("m3101.zip");
    dungeon->addMonsters.push_back(added);
    serveZip("m3101.zip", brinhold_test::ZipBuilder().add("mo09300.png", "image"));
    std::vector<int32_t> endlessBox;
    DungeonLoader::setEndlessBoxAdder([&](int32_t id) { endlessBox.push_back(id); });
    std::optional<std::pair<std::vector<int32_t>, bool>> answer;
    // The string "1" is read as id 1. Unknown id 999999 is dropped from the answer.
    DungeonLoader::loadMonsterListFile(Json::array({"1", 3101, 999999}),
                                       [&](const std::vector<int32_t>& ids, bool ok) { answer = {ids, ok}; });
    waitFor([&] { return answer.has_value(); });
    EXPECT_TRUE(answer->second);
    EXPECT_EQ(answer->first, (std::vector<int32_t>{1, 3101}));
    // The monster archive is saved in the data folder and its image unpacks beside it.
    EXPECT_TRUE(fs::exists(gdFolder() / "m3101.zip"));
    EXPECT_TRUE(fs::exists(gdFolder() / "mo09300.png"));
    // Monsters 2000 to 4999 also enter the endless box; every one becomes the player's card.
    EXPECT_EQ(endlessBox, (std::vector<int32_t>{3101}));
    // Monster 1 needed no download and still becomes a collected card.
    const auto card = GameData::shareInstance()->getMonsterCard(1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->MonsterCardState, MonsterCard::stateCollected);

    // Once the image is there the monster is ready at once.
    answer.reset();
    // The image now exists, so the answer comes before the call returns, with no waitFor.
    DungeonLoader::loadMonsterList(Json::array({3101}), false, [&](const auto& ids, bool ok) { answer = {ids, ok}; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->first, (std::vector<int32_t>{3101}));
}

TEST_F(DungeonLoaderTest, AFailedMonsterArchiveStillCompletesWithTheReadyMonsters)
{
    auto dungeon = GameDungeon::shareInstance();
    for (const int32_t id : {3101, 3102}) {
        auto added = GameMonster::objectFromDictionary(configFor(7)["monsters"][0]);
        added->monsterId = id;
        added->monsterUrl = fileUrl("m" + std::to_string(id) + ".zip");
        dungeon->addMonsters.push_back(added);
    }
    serveZip("m3101.zip", brinhold_test::ZipBuilder().add("mo09300.png", "image"));
    server.serveFile("/GD/m3102.zip", "", 404);
    std::optional<std::pair<std::vector<int32_t>, bool>> answer;
    // Monster 2 needs no archive, 3101's archive arrives and 3102's gets 404.
    DungeonLoader::loadMonsterList(Json::array({2, 3101, 3102}), false,
                                   [&](const std::vector<int32_t>& ids, bool ok) { answer = {ids, ok}; });
    waitFor([&] { return answer.has_value(); });
    // The call still completes. It answers false, lists the monsters that are ready, and drops
    // 3102.
    EXPECT_FALSE(answer->second);
    EXPECT_EQ(answer->first, (std::vector<int32_t>{2, 3101}));
    // No card is created for 3101 even though its archive arrived.
    EXPECT_EQ(GameData::shareInstance()->getMonsterCard(3101), nullptr);
}

TEST_F(DungeonLoaderTest, ExtraMonstersAreMergedAndTheirAddressKeptOnlyAfterSuccess)
{
    const auto dungeon = GameDungeon::shareInstance();
    Json file = configFor(7);
    file["monsters"][0]["monsterId"] = 3105;
    // The extra file is the encrypted JSON of a configuration whose monster id is changed to 3105.
    server.serveFile("/GD/extra.dat", *AppDataHelper::getEncryptString(file.dump()));
    server.setResult("GETCARDURL", {{"imgUrl", "http://cards/"}, {"monsterUrl", fileUrl("extra.dat")}});
    DungeonLoader::loadAddMonsterData();
    // The dungeon's monsterUrl is only set once the extra data has merged, so a non-empty value
    // marks the end.
    waitFor([&] { return !dungeon->monsterUrl.empty(); });
    EXPECT_EQ(dungeon->imageUrl, "http://cards/");
    EXPECT_EQ(dungeon->monsterUrl, fileUrl("extra.dat"));
    // The merged monster 3105 is now known to GameInfo.
    EXPECT_NE(GameInfo::shareInstance()->getGameMonster(3105), nullptr);

    // A new address whose file does not arrive, or arrives as garbage, is not kept, and the
    // file that merged before stays.
    for (const std::string& content : {std::string(), std::string("garbage")}) {
        // The first pass answers 404 and the second answers text that is neither encrypted nor
        // JSON.
        server.serveFile("/GD/extra2.dat", content, content.empty() ? 404 : 200);
        server.setResult("GETCARDURL", {{"monsterUrl", fileUrl("extra2.dat")}});
        DungeonLoader::loadAddMonsterData();
        // Neither failure changes any state the test can poll, so the wait watches the log for the
        // loader's message instead.
        waitFor([&] { return loggedContains(content.empty() ? "download of extra2.dat" : "download not accepted"); });
        EXPECT_EQ(dungeon->monsterUrl, fileUrl("extra.dat"));
        // A rejected download leaves no file behind under its own name.
        EXPECT_FALSE(fs::exists(gdFolder() / "extra2.dat"));
    }
    EXPECT_TRUE(fs::exists(gdFolder() / "extra.dat"));
}

}  // namespace
