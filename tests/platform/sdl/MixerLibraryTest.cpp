/*
 * Checks that the shared mixer table loads once and is reused, and that openTable refuses zlib
 * because it lacks the mixer's functions.
 */
#include "platform/sdl/MixerLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(MixerLibraryTest, TheGamesMixerOpensOnceAndALibraryWithoutItsFunctionsIsNoMixer)
{
    const platform::MixerLibrary* mixer = platform::MixerLibrary::shared();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(platform::MixerLibrary::shared(), mixer);
    EXPECT_NE(mixer->PlayChannelTimed, nullptr);
    EXPECT_EQ(platform::SharedLibrary::openTable<platform::MixerLibrary>("libz.so.1"), nullptr);
}

}  // namespace
