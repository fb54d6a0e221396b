#include "platform/foundation/Hook.h"
#include "platform/foundation/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test's hook has a name of its own: an empty hook is reported once per name and process.
class HookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Log::setSink([this](platform::Log::Level level, std::string_view line) {
            if (level == platform::Log::Level::error) errors.emplace_back(line);
        });
    }
    void TearDown() override { platform::Log::setSink({}); }

    std::vector<std::string> errors;
};

TEST_F(HookTest, APluggedHookCallsWhatWasPluggedInAndLogsNothing)
{
    platform::Hook<int(int)> doubled("HookTest.doubled", [](int) { return -1; });
    doubled = [](int value) { return value * 2; };
    EXPECT_TRUE(doubled.isPlugged());
    EXPECT_EQ(doubled(21), 42);
    EXPECT_TRUE(errors.empty());
}

TEST_F(HookTest, AnEmptyHookLogsAnErrorNamingItOnceAndAnswersItsFallback)
{
    platform::Hook<int(int)> level("HookTest.level", [](int) { return 1; });
    EXPECT_FALSE(level.isPlugged());
    EXPECT_EQ(level(5), 1);
    EXPECT_EQ(level(6), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("HookTest.level"), std::string::npos);
}

TEST_F(HookTest, AnEmptyHookWithoutFallbackAnswersAnEmptyValue)
{
    platform::Hook<std::string()> name("HookTest.name");
    platform::Hook<void()> save("HookTest.save");
    EXPECT_EQ(name(), "");
    save();
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(HookTest, UnpluggingMakesTheHookEmptyAgain)
{
    platform::Hook<void()> quit("HookTest.quit");
    int calls = 0;
    quit = [&calls] { ++calls; };
    quit();
    quit = nullptr;
    quit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
