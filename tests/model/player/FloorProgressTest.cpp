/*
 * Checks the climb frontier kept in GameData and moved by the extension's passFloor. It covers
 * normal and nightmare towers and floors, and the user_pass_tower_N markers set when a tower is
 * passed. It also covers the queries for passed floors, nightmare access and the endless tower.
 */
#include "model/player/PlayerTest.h"

namespace {

class FloorProgressTest : public PlayerTest {
protected:
    // Sets the climb type and both frontiers in one go; the tests pass floor 0 where only towers
    // matter.
    void setFrontier(int32_t towerType, int32_t tower, int32_t floor, int32_t nightmareTower, int32_t nightmareFloor)
    {
        auto data = gameData();
        data->towerType = towerType;
        data->setTowerId(tower);
        data->setFloorId(floor);
        data->setNightmareTowerId(nightmareTower);
        data->setNightmareFloorId(nightmareFloor);
    }
};

// Types 0 and 1 climb normal floors and type 3 climbs nightmare floors. Passing a tower's last
// floor sets that tower's marker and moves to the next tower's first floor. In the last tower the
// frontier stays put, and an unknown floor is treated like a tower's last floor.
TEST_F(FloorProgressTest, PassingAFloorMovesTheFrontierOfItsClimb)
{
    struct Case {
        const char* what;
        int32_t type, tower, floor, nightmareTower, nightmareFloor;
        int32_t towerAfter, floorAfter, nightmareTowerAfter, nightmareFloorAfter;
        const char* marker;  // added marker, or ""
    };
    std::vector<Case> cases = {
        {"normal, inside a tower", 0, 1, 101, 1, 1101, 1, 102, 1, 1101, ""},
        {"normal, last floor", 0, 2, 203, 1, 1101, 3, 301, 1, 1101, "user_pass_tower_2"},
        {"normal, last floor of the last tower", 0, 3, 302, 1, 1101, 3, 302, 1, 1101, "user_pass_tower_3"},
        {"dungeon type counts as normal", 1, 1, 102, 1, 1101, 1, 103, 1, 1101, ""},
        {"nightmare, inside a tower", 3, 2, 201, 1, 1101, 2, 201, 1, 1102, ""},
        {"nightmare, last floor", 3, 2, 201, 1, 1102, 2, 201, 2, 1201, "user_pass_tower_1"},
        {"nightmare, last tower", 3, 2, 201, 2, 1201, 2, 201, 2, 1201, "user_pass_tower_2"},
        {"unknown floor counts as a passed tower", 0, 1, 999, 1, 1101, 2, 201, 1, 1101, "user_pass_tower_1"},
    };
    for (const auto& c : cases) {
        // Restarted for each case so markers and frontiers from one case do not carry into the
        // next.
        restart();
        setFrontier(c.type, c.tower, c.floor, c.nightmareTower, c.nightmareFloor);
        observe("NotifyPassTowerChanaged");
        observe("NotifyPassFloorChanaged");
        extend()->passFloor();
        auto data = gameData();
        EXPECT_EQ(data->getTowerId(), c.towerAfter) << c.what;
        EXPECT_EQ(data->getFloorId(), c.floorAfter) << c.what;
        EXPECT_EQ(data->getNightmareTowerId(), c.nightmareTowerAfter) << c.what;
        EXPECT_EQ(data->getNightmareFloorId(), c.nightmareFloorAfter) << c.what;
        bool passedTower = std::string(c.marker) != "";
        if (passedTower) {
            EXPECT_TRUE(data->checkExistString(c.marker)) << c.what;
        }
        // A passed tower posts the tower change and then the floor change; otherwise only the
        // floor change is posted.
        ASSERT_EQ(posted.size(), passedTower ? 2u : 1u) << c.what;
        // Both notifications carry the normal frontier, in nightmare mode too.
        if (passedTower) {
            EXPECT_EQ(posted[0].userInfo, (Json{{"propertyName", "tower"}, {"propertyValue", c.tower}})) << c.what;
        }
        EXPECT_EQ(posted.back().name, "NotifyPassFloorChanaged");
        EXPECT_EQ(posted.back().userInfo, (Json{{"propertyName", "floorId"}, {"propertyValue", c.floorAfter}})) << c.what;
    }
}

// With the frontier at floor 202 of tower 2, every floor of tower 1 and tower 2's first floor
// count as passed. The frontier floor, later floors, floor numbers 0 and 4, and tower 9 do not.
TEST_F(FloorProgressTest, FloorsBelowTheFrontierArePassedAndTheLastOneByItsMarker)
{
    setFrontier(0, 2, 202, 1, 1101);
    auto rules = extend();
    struct Case {
        int32_t tower, number;
        bool passed;
    };
    for (Case c : {Case{1, 1, true}, Case{1, 3, true}, Case{2, 1, true}, Case{2, 2, false}, Case{2, 3, false},
                   Case{2, 0, false}, Case{2, 4, false}, Case{9, 1, false}})
        EXPECT_EQ(rules->checkPassFloor(c.tower, c.number), c.passed) << c.tower << "/" << c.number;
    // This one-argument form takes a floor id.
    EXPECT_TRUE(rules->checkPassFloor(201));
    EXPECT_FALSE(rules->checkPassFloor(202));
    EXPECT_FALSE(rules->checkPassFloor(999));

    setFrontier(0, 3, 302, 1, 1101);
    // The last floor of the last tower never moves the frontier past it, so it counts as passed
    // only once passFloor has set that tower's marker.
    EXPECT_FALSE(rules->checkPassFloor(302));
    rules->passFloor();
    EXPECT_TRUE(rules->checkPassFloor(302));
    EXPECT_TRUE(rules->checkPassTower(3));
    EXPECT_TRUE(rules->checkLastFloor(302));
    // True only for the last floor of the whole climb, not for 203, the last floor of tower 2.
    EXPECT_FALSE(rules->checkLastFloor(301));
    EXPECT_FALSE(rules->checkLastFloor(203));
}

// A nightmare tower opens once the normal climb has gone beyond it and the nightmare climb has
// reached it. For tower 7 the cases turn on the nightmare floor: 238 opens it and 237 does not.
// The user_pass_tower_7 marker also opens it.
TEST_F(FloorProgressTest, NightmareTowersOpenBehindTheNormalClimb)
{
    struct Case {
        int32_t tower, nightmareTower, nightmareFloor, asked;
        bool open;
    };
    for (Case c : {Case{3, 3, 1301, 3, false}, Case{4, 3, 1301, 3, true}, Case{4, 2, 1201, 3, false},
                   Case{7, 7, 237, 7, false}, Case{7, 7, 238, 7, true}, Case{7, 6, 238, 7, false}, Case{2, 1, 1101, 1, true}}) {
        setFrontier(0, c.tower, 0, c.nightmareTower, c.nightmareFloor);
        EXPECT_EQ(extend()->checkPassNightmare(c.asked), c.open) << c.tower << " " << c.nightmareTower << " " << c.asked;
    }
    setFrontier(0, 7, 0, 7, 1);
    gameData()->addExistString("user_pass_tower_7");
    EXPECT_TRUE(extend()->checkPassNightmare(7));
}

// The endless tower opens with the normal frontier at tower 4, not 3.
TEST_F(FloorProgressTest, TheEndlessTowerOpensFromTowerFour)
{
    setFrontier(0, 3, 0, 1, 1);
    EXPECT_FALSE(extend()->checkEndless());
    setFrontier(0, 4, 0, 1, 1);
    EXPECT_TRUE(extend()->checkEndless());
}

}  // namespace
