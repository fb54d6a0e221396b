/*
 * Tests Charset's two steps: finding the character set a page declares, and converting its bytes
 * to UTF-8. declared uses the Content-Type header first and looks at meta tags only when the
 * header names no set. It returns the name lower-cased without quotes, or empty.
 */
#include "platform/foundation/Charset.h"

#include <gtest/gtest.h>

using platform::Charset;

TEST(CharsetTest, ThePageNamesItsCharacterSetInTheHeaderOrAMetaTag)
{
    struct Case {
        const char* contentType;
        const char* html;
        const char* declared;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"text/html; charset=ISO-8859-1", "<meta charset='gbk'>", "iso-8859-1"},
             {"text/html; charset=\"Shift_JIS\"", "", "shift_jis"},
             {"text/html", "<html><head><META CHARSET=\"GB2312\"></head>", "gb2312"},
             {"", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\">", "big5"},
             {"text/html", "<p>charset=koi8-r is only text</p>", ""},
             {"text/html", "<html><body>nothing</body></html>", ""},
         }) {
        // The case with "charset=koi8-r" in a paragraph shows that text outside a meta tag is not
        // read as a declaration.
        EXPECT_EQ(Charset::declared(c.contentType, c.html), c.declared) << c.contentType << " " << c.html;
    }
}

TEST(CharsetTest, TextIsTurnedIntoUtf8)
{
    EXPECT_EQ(Charset::toUtf8("caf\xE9", "iso-8859-1"), "café");
    EXPECT_EQ(Charset::toUtf8("\xC4\xE3\xBA\xC3", "gbk"), "你好");
    EXPECT_EQ(Charset::toUtf8("already ü", "UTF-8"), "already ü");
    // An empty set name leaves the bytes as sent, while an unknown name gives nullopt.
    EXPECT_EQ(Charset::toUtf8("as sent", ""), "as sent");
    EXPECT_EQ(Charset::toUtf8("x", "no-such-set"), std::nullopt);
    // A byte that is not valid in the set becomes a replacement character; the rest is kept.
    EXPECT_EQ(Charset::toUtf8("a\x80" "b", "us-ascii"), "a\xEF\xBF\xBD" "b");
}
