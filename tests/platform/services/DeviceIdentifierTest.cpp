/*
 * Checks that the device identifier is a version 4 UUID made on first request and returned
 * unchanged afterwards. It is kept in the data folder, so switching to another folder gives a
 * different identifier. An empty or malformed stored file is replaced with a new valid one.
 */
#include "platform/services/DeviceIdentifier.h"

#include <fstream>

#include "platform/foundation/Paths.h"
#include "support/BrinholdTest.h"

namespace {

using platform::DeviceIdentifier;

class DeviceIdentifierTest : public BrinholdTest {};

TEST_F(DeviceIdentifierTest, MadeOnceAndKeptInTheDataFolder)
{
    EXPECT_FALSE(DeviceIdentifier::existing(dataDir).has_value());
    const std::string id = DeviceIdentifier::identifier();
    EXPECT_TRUE(DeviceIdentifier::isValid(id));
    // Position 14 of the hyphenated UUID text holds its version digit.
    EXPECT_EQ(id[14], '4');  // a random (version 4) UUID
    EXPECT_EQ(DeviceIdentifier::identifier(), id);
    EXPECT_EQ(DeviceIdentifier::existing(dataDir), id);
}

TEST_F(DeviceIdentifierTest, EachInstallationHasItsOwn)
{
    const std::string first = DeviceIdentifier::identifier();
    auto other = dataDir / "other";
    std::filesystem::create_directories(other);
    platform::Paths::setDataDir(other);
    EXPECT_NE(DeviceIdentifier::identifier(), first);
}

TEST_F(DeviceIdentifierTest, DamagedFileIsReplaced)
{
    // The last string has the length of UUID text but no hyphens, so it must still be rejected.
    for (const char* damaged : {"", "not a uuid", "0123456789ABCDEF0123456789ABCDEF0123"}) {
        // The temporary stream is flushed and closed at the end of this statement, before
        // identifier() reads the file.
        std::ofstream(dataDir / "device-id") << damaged;
        const std::string id = DeviceIdentifier::identifier();
        EXPECT_TRUE(DeviceIdentifier::isValid(id)) << damaged;
        EXPECT_EQ(DeviceIdentifier::existing(dataDir), id) << damaged;
    }
}

} // namespace
