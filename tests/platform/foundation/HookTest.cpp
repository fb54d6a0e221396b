/*
 * Tests platform::Hook, a named, move-only slot that stays empty until a function is assigned.
 * Calling an empty hook logs one error per name and process, and counts the use in
 * HookRegistry::emptyUses. It then returns the fallback, or a default value when there is none.
 * Each live hook is listed in HookRegistry::hooks() with its name and plugged state until it is
 * destroyed, including hooks made on other threads. The fixture collects error-level log lines in
 * errors. Each test therefore uses a name of its own to see its first report.
 */
#include "platform/foundation/Hook.h"
#include "platform/foundation/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

using platform::HookRegistry;

// One hook per copy would be counted twice and outlive its owner's wiring.
static_assert(!std::is_copy_constructible_v<platform::Hook<void()>>);
static_assert(!std::is_copy_assignable_v<platform::Hook<void()>>);

// The registry's entries that carry the name.
std::vector<HookRegistry::Entry> registered(const std::string& name)
{
    // auto takes a local copy of the entries, so the filter leaves the registry untouched.
    auto hooks = HookRegistry::hooks();
    std::erase_if(hooks, [&](const HookRegistry::Entry& hook) { return hook.name != name; });
    return hooks;
}

int64_t emptyUsesOf(const std::string& name)
{
    const auto uses = HookRegistry::emptyUses();
    const auto found = uses.find(name);
    return found == uses.end() ? 0 : found->second;
}

// Each test's hook has a name of its own: an empty hook is reported once per name and process.
class HookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Log::setSink([this](platform::Log::Level level, std::string_view line) {
            if (level == platform::Log::Level::error) errors.emplace_back(line);
        });
    }
    // Clears the sink so that later logging does not write into this fixture's destroyed vector.
    void TearDown() override { platform::Log::setSink({}); }

    std::vector<std::string> errors;
};

TEST_F(HookTest, APluggedHookCallsWhatWasPluggedInAndLogsNothing)
{
    // The fallback is answered only while nothing is plugged. Here the assigned lambda takes over.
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
    // The second empty call still answers the fallback but adds no second error for the same name.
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
    // There is one error for each of the two names. The string hook answers "" and the void hook
    // does nothing.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(HookTest, UnpluggingMakesTheHookEmptyAgain)
{
    platform::Hook<void()> quit("HookTest.quit");
    int calls = 0;
    quit = [&calls] { ++calls; };
    quit();
    // Assigning nullptr unplugs the hook, so the second call is its only empty use and its only
    // error.
    quit = nullptr;
    quit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(HookTest, AHookIsRegisteredWithItsPluggedStateForExactlyItsOwnersLife)
{
    struct Owner {
        platform::Hook<int()> answer{"HookTest.ownerAnswer"};
    };
    auto owner = std::make_unique<Owner>();
    ASSERT_EQ(registered("HookTest.ownerAnswer").size(), 1u);
    EXPECT_FALSE(registered("HookTest.ownerAnswer")[0].plugged);
    owner->answer = [] { return 42; };
    EXPECT_TRUE(registered("HookTest.ownerAnswer")[0].plugged);
    owner.reset();
    EXPECT_TRUE(registered("HookTest.ownerAnswer").empty());
}

TEST_F(HookTest, EveryUseOfAnEmptyHookIsCounted)
{
    const int64_t before = emptyUsesOf("HookTest.countedSave");
    platform::Hook<void()> save("HookTest.countedSave");
    save();
    save();
    save = [] {};
    save();
    // Only the two calls made before plugging count, added to whatever earlier runs left under
    // this name.
    EXPECT_EQ(emptyUsesOf("HookTest.countedSave"), before + 2);
}

TEST_F(HookTest, MovingHandsThePluggedCallOverAndLeavesTheSourceEmpty)
{
    struct Link {
        platform::Hook<int()> level{"HookTest.linkLevel", [] { return 1; }};
    };
    Link plugged;
    plugged.level = [] { return 7; };
    Link shared;
    shared = std::move(plugged);
    EXPECT_EQ(shared.level(), 7);
    EXPECT_FALSE(plugged.level.isPlugged());
    EXPECT_EQ(plugged.level(), 1) << "the source keeps its fallback";

    Link made(std::move(shared));
    EXPECT_EQ(made.level(), 7);
    EXPECT_FALSE(shared.level.isPlugged());
    const auto entries = registered("HookTest.linkLevel");
    // All three Link objects still hold a registered hook after the moves, but only made's is
    // plugged.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& hook) { return hook.plugged; }), 1);
}

TEST_F(HookTest, HooksMadeAndDroppedOnOtherThreadsLeaveTheRegistryWhole)
{
    constexpr int kThreads = 4;
    constexpr int kHooksPerThread = 500;
    std::vector<std::thread> makers;
    for (int thread = 0; thread < kThreads; ++thread)
        makers.emplace_back([] {
            for (int made = 0; made < kHooksPerThread; ++made) {
                platform::Hook<void()> hook("HookTest.workerHook");
                hook = [] {};
            }
        });
    // The main thread walks the registry while the workers add and drop hooks. An entry with an
    // empty name would mean a walk saw one that was not fully made.
    for (int walk = 0; walk < 200; ++walk)
        for (const auto& hook : HookRegistry::hooks()) EXPECT_FALSE(hook.name.empty());
    for (auto& maker : makers) maker.join();
    // All 2000 worker hooks are gone from the registry once their threads end.
    EXPECT_TRUE(registered("HookTest.workerHook").empty());
}

}  // namespace
