/*
 * Checks that checkUpdate compares dotted versions numerically, part by part, and that resetData
 * restores defaults.
 */
#include "net/VersionInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionInfo, NewerOnlyWhenTheFirstDifferingPartIsLarger) {
    struct Case {
        const char* offered;
        const char* running;
        bool newer;
    } cases[] = {{"1.2", "1.1.5", true}, {"1.0", "1.0", false}, {"1.5", "2.0", false}, {"1.2.3", "1.2", true},
                 {"1.2", "1.2.0", false}, {"", "1.0", false},    {"10.0", "9.9", true}};
    // "10.0" beating "9.9" shows the comparison is numeric, not textual. An extra part makes the
    // offered version newer, while an extra part in the running version does not.
    for (auto& c : cases) {
        VersionInfo info;
        info.VersionCode = c.offered;
        info.AppVersionCode = c.running;
        EXPECT_EQ(info.checkUpdate(), c.newer) << c.offered << " vs " << c.running;
    }
    VersionInfo info;
    info.IsForceUpdate = true;
    info.resetData();
    EXPECT_FALSE(info.IsForceUpdate);
    EXPECT_EQ(info.VersionCode, "1.0.0");
    EXPECT_EQ(info.VersionValue, "2");
}

}  // namespace
