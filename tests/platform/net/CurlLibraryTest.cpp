/*
 * Checks CurlLibrary, the table of curl functions loaded from a shared library. shared opens it
 * once and returns the same table each time; openTable gives null when the library is missing or
 * lacks curl's functions.
 */
#include "platform/net/CurlLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(CurlLibraryTest, TheGamesLibraryOpensOnceWithEveryFunctionTheClientUses)
{
    const platform::CurlLibrary* library = platform::CurlLibrary::shared();
    ASSERT_NE(library, nullptr);
    // A second call returns the very same table.
    EXPECT_EQ(platform::CurlLibrary::shared(), library);
    CURL* easy = library->easy_init();
    ASSERT_NE(easy, nullptr);
    // Setting a URL only checks that the loaded functions can be called; nothing is fetched.
    EXPECT_EQ(library->easy_setopt(easy, CURLOPT_URL, "http://127.0.0.1/"), CURLE_OK);
    library->easy_cleanup(easy);
}

TEST(CurlLibraryTest, ALibraryWithoutCurlsFunctionsIsNoCurl)
{
    EXPECT_EQ(platform::SharedLibrary::openTable<platform::CurlLibrary>("libbrinhold-no-such-curl.so.4"), nullptr);
    // libz opens, but without curl's functions it does not count as curl.
    EXPECT_EQ(platform::SharedLibrary::openTable<platform::CurlLibrary>("libz.so.1"), nullptr);
}

}  // namespace
