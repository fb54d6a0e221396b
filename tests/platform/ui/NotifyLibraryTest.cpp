/*
 * Checks three things: the shared notify library table is opened once and the same pointer is
 * returned later, it carries a GLib unref entry, and opening the table from zlib, which lacks
 * those functions, gives null.
 */
#include "platform/ui/NotifyLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(NotifyLibraryTest, TheDesktopsLibraryOpensWithGLibsFunctionsAndALibraryWithoutThemIsNone)
{
    const platform::NotifyLibrary* notify = platform::NotifyLibrary::shared();
    ASSERT_NE(notify, nullptr);
    EXPECT_EQ(platform::NotifyLibrary::shared(), notify);
    EXPECT_NE(notify->object_unref, nullptr);
    EXPECT_EQ(platform::SharedLibrary::openTable<platform::NotifyLibrary>("libz.so.1"), nullptr);
}

}  // namespace
