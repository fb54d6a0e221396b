/*
 * Checks SharedLibrary: it opens a library by file name and find fills a typed function pointer by
 * symbol name, with libz as a library known to be present.
 */
#include "platform/foundation/SharedLibrary.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

TEST(SharedLibraryTest, FindsAFunctionByNameAndNothingForAMissingNameOrLibrary)
{
    auto library = platform::SharedLibrary::open("libz.so.1");
    ASSERT_NE(library, nullptr);
    // find takes the pointer's own type, so the symbol comes back ready to call.
    decltype(&zlibVersion) version = nullptr;
    ASSERT_TRUE(library->find("zlibVersion", version));
    EXPECT_STREQ(version(), zlibVersion());
    EXPECT_FALSE(library->find("brinholdNoSuchFunction", version));
    // A failed lookup leaves the pointer null.
    EXPECT_EQ(version, nullptr);
    EXPECT_EQ(platform::SharedLibrary::open("libbrinhold-no-such-library.so.1"), nullptr);
}

}  // namespace
