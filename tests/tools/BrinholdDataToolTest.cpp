/*
 * Drives the data tool's check, dump, encrypt and decrypt subcommands through runCommand on files
 * in the fixture's dataDir, expecting 0 on success, 1 on bad input and 2 on wrong use. The check
 * cases cover plain and encrypted files, fields a class does not keep, a wrongly typed field, an
 * unknown class, JSON that is not an object, and text that opens neither way.
 */
#include <gtest/gtest.h>

#include "BaseFunction/AppDataHelper.h"
#include "CommandLine.h"
#include "model/GameBaseTestModels.h"
#include "platform/foundation/Files.h"
#include "support/BrinholdTest.h"

namespace {

class BrinholdDataToolTest : public BrinholdTest {
protected:
    // Each call replaces the whole file, so the check loop reuses one "data" path for every case.
    std::filesystem::path write(const std::string& name, const std::string& content)
    {
        auto path = dataDir / name;
        platform::Files::writeAtomically(path, content);
        return path;
    }
};

TEST_F(BrinholdDataToolTest, CheckBuildsPlainAndEncryptedFilesAndSaysWhatIsLost)
{
    const struct {
        std::string content;
        bool encrypted;
        const char* className;
        int status;
        const char* says;
    } cases[] = {
        {R"({"desc":"abc","status":2})", false, "testjson", 0, "(plain) as testjson: ok"},
        {R"({"desc":"abc","status":0,"id":"1"})", true, "testjson", 0, "(encrypted) as testjson: ok"},
        {R"({"desc":"abc","other":5})", false, "testjson", 1, "testjson.other: not kept by the class"},
        {R"({"desc":["a"]})", true, "testjson", 1, "testjson.desc"},
        {R"({"desc":"abc"})", false, "NoSuchClass", 1, "no class named NoSuchClass"},
        {"[1,2]", true, "testjson", 1, "is not a JSON object"},
        {"garbage", false, "testjson", 1, "neither opens"},
    };
    for (const auto& c : cases) {
        // Encrypted cases come from AppDataHelper::getEncryptString, so the tool must open the
        // same form the app writes.
        auto path = write("data", c.encrypted ? *AppDataHelper::getEncryptString(c.content) : c.content);
        auto result = runCommand(dataTool("check " + quoted(path) + " " + c.className));
        EXPECT_EQ(result.status, c.status) << c.content << "\n" << result.output;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << c.content << "\n" << result.output;
    }
}

TEST_F(BrinholdDataToolTest, DumpPrintsASavedEntry)
{
    // Called before saving so the save key exists when saveObject runs.
    AppDataHelper::shareInstance()->getGameKey();
    auto sample = SaveSample::create();
    sample->fill(9, 2);
    sample->saveObject(false);
    auto result = runCommand(dataTool("dump " + quoted(dataDir) + " SaveSample"));
    EXPECT_EQ(result.status, 0) << result.output;
    // The printed entry must equal the sample's own dictionary as JSON.
    EXPECT_EQ(Json::parse(result.output, nullptr, false), sample->toDictionary());

    // An unknown entry name and a missing directory both give status 1.
    EXPECT_EQ(runCommand(dataTool("dump " + quoted(dataDir) + " Missing")).status, 1);
    EXPECT_EQ(runCommand(dataTool("dump " + quoted(dataDir / "nowhere") + " SaveSample")).status, 1);
}

TEST_F(BrinholdDataToolTest, WrongUseAndUnreadableInput)
{
    // No arguments and an unknown subcommand are wrong use, status 2.
    EXPECT_EQ(runCommand(dataTool("")).status, 2);
    EXPECT_EQ(runCommand(dataTool("shred a b")).status, 2);
    EXPECT_EQ(runCommand(dataTool("encrypt " + quoted(dataDir / "missing") + " " + quoted(dataDir / "out"))).status, 1);
    auto garbage = write("garbage", "not cipher text");
    auto result = runCommand(dataTool("decrypt " + quoted(garbage) + " " + quoted(dataDir / "out")));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("does not open"), std::string::npos);
    // A failed decrypt must leave no output file behind.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "out"));
}

} // namespace
