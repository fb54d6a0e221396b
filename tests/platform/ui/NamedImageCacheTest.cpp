/*
 * Tests a cache of named pictures bounded by pixel bytes. Its bound is three pictures' worth.
 * Inserting past the bound lets go of the least recently used entries, and find counts as a use. A
 * picture that was let go is still found while something else holds it. A single picture larger
 * than the bound stays until a newer one arrives.
 */
#include "platform/ui/NamedImageCache.h"
#include "support/BrinholdTest.h"

using namespace platform;

namespace {
// A 16 × 16 picture: 1 KB of pixels.
ImagePtr picture() { return std::make_shared<Image>(16, 16); }
// 16 × 16 × 4 = 1024 bytes.
constexpr size_t kPictureBytes = 16 * 16 * 4;
}  // namespace

class NamedImageCacheTest : public BrinholdTest {
protected:
    NamedImageCache cache{3 * kPictureBytes};
};

TEST_F(NamedImageCacheTest, LetsGoOfTheLeastRecentlyUsedPicturesPastItsBound)
{
    std::weak_ptr<Image> a, b, c, d;
    {
        auto pa = picture(), pb = picture(), pc = picture(), pd = picture();
        a = pa, b = pb, c = pc, d = pd;
        cache.insert("a", pa);
        cache.insert("b", pb);
        cache.insert("c", pc);
        // This lookup makes "a" the most recent, so inserting "d" drops "b" instead.
        EXPECT_EQ(cache.find("a"), pa);  // now the most recent
        cache.insert("d", pd);
    }
    // The cache held the only reference to "b", so letting go of it frees the picture.
    EXPECT_TRUE(b.expired());
    EXPECT_EQ(cache.find("b"), nullptr);
    for (const auto& [name, kept] : {std::pair{"a", a}, {"c", c}, {"d", d}}) {
        EXPECT_FALSE(kept.expired()) << name;
        EXPECT_EQ(cache.find(name), kept.lock()) << name;
    }
    cache.clear();
    EXPECT_TRUE(a.expired() && c.expired() && d.expired());
}

TEST_F(NamedImageCacheTest, APictureStillHeldElsewhereIsFoundAfterItWasLetGo)
{
    auto shown = picture();
    cache.insert("shown", shown);
    for (const char* name : {"x", "y", "z", "w"}) cache.insert(name, picture());
    EXPECT_EQ(cache.find("shown"), shown);  // one copy of its pixels, not a second decode
    // Nothing else holds "x", the oldest of the four, so once dropped it cannot be found.
    EXPECT_EQ(cache.find("x"), nullptr);
}

TEST_F(NamedImageCacheTest, APictureLargerThanTheBoundStaysWhileItIsTheMostRecent)
{
    std::weak_ptr<Image> large;
    {
        // 64 × 64 × 4 = 16384 bytes, far past the 3072-byte bound.
        auto big = std::make_shared<Image>(64, 64);
        large = big;
        cache.insert("large", big);
    }
    EXPECT_FALSE(large.expired());
    cache.insert("small", picture());
    EXPECT_TRUE(large.expired());
}
