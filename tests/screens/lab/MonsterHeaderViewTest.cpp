/*
 * Checks MonsterHeaderView, which shows a monster head taken either from the packaged pictures or
 * fetched from an address, and reports each finished load to a delegate. LoadLog records every
 * callback as a pair: whether it succeeded and whether an image came with it. The cases can
 * therefore compare whole sequences. A LoopbackGameServer serves copies of a packaged PNG, and the
 * main loop runs until the log fills or a wait ends.
 */
#include "LabScreenTest.h"
#include "screens/lab/monster/MonsterHeaderView.h"
#include "support/BuildPaths.h"
#include "support/LoopbackGameServer.h"
#include "support/MainLoopWait.h"

#include <fstream>
#include <sstream>

namespace {
struct LoadLog : MonsterHeaderViewDelegate {
    void onImageLoaded(bool success, const platform::ImagePtr& image) override { results.push_back({success, image != nullptr}); }
    std::vector<std::pair<bool, bool>> results;
};

// Reads a packaged double-scale head picture as raw bytes, so the served files are real PNG data.
std::string packagePicture()
{
    std::ifstream file(std::filesystem::path(brinholdSourceDir()) / "assets/images/mb00003@2x.png", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class MonsterHeaderViewTest : public LabScreenTest {
protected:
    // Each case gets a fresh 88 by 94 header with the log as its load delegate.
    void SetUp() override
    {
        LabScreenTest::SetUp();
        head = std::make_shared<MonsterHeaderView>(platform::Rect{0, 0, 88, 94});
        log = std::make_shared<LoadLog>();
        head->setLoadDelegate(log);
    }
    std::string url(const std::string& path) { return "http://" + server.host() + path; }

    brinhold_test::LoopbackGameServer server;
    std::shared_ptr<MonsterHeaderView> head;
    std::shared_ptr<LoadLog> log;
};

TEST_F(MonsterHeaderViewTest, PackageHeadsShowAtOnceAndClipWithTheFixedRadius)
{
    // Package pictures load at once: resetMonsterHeader returns true and the delegate is told
    // straight away. Given a size and radius 10, the head is redrawn at exactly 88 by 94, which
    // differs from its plain size.
    EXPECT_TRUE(head->resetMonsterHeader(1, 0, false));
    ASSERT_NE(head->image(), nullptr);
    const platform::Size plain = head->image()->size();
    EXPECT_TRUE(head->resetMonsterHeader(1, 0, false, {88, 94}, 10));
    EXPECT_EQ(head->image()->size(), (platform::Size{88, 94}));
    EXPECT_NE(plain, (platform::Size{88, 94}));
    EXPECT_EQ(log->results, (std::vector<std::pair<bool, bool>>{{true, true}, {true, true}}));

    // A negative id clears the image, returns false and does not call the delegate.
    EXPECT_FALSE(head->resetMonsterHeader(-1, 0, true));
    EXPECT_EQ(head->image(), nullptr);
    EXPECT_EQ(log->results.size(), 2u);
}

TEST_F(MonsterHeaderViewTest, AHeadWithoutPictureOrAddressShowsTheAskedPlaceholder)
{
    // Id 99999 has no picture, and the last argument picks what shows instead: false leaves no
    // image, true shows a placeholder, and a null ImagePtr keeps the current image. None of these
    // reports to the delegate.
    EXPECT_FALSE(head->resetMonsterHeader(99999, 0, false));
    EXPECT_EQ(head->image(), nullptr);
    EXPECT_FALSE(head->resetMonsterHeader(99999, 0, true));
    EXPECT_NE(head->image(), nullptr);
    auto unknown = head->image();
    EXPECT_FALSE(head->resetMonsterHeader(99999, 0, platform::ImagePtr()));
    EXPECT_EQ(head->image(), unknown);
    EXPECT_TRUE(log->results.empty());
}

TEST_F(MonsterHeaderViewTest, FetchedHeadsAreDoubleScaleHeldAndOnlyTheLastAddressWins)
{
    ASSERT_TRUE(server.start());
    server.serveFile("/a.png", packagePicture());
    server.serveFile("/b.png", packagePicture());

    // loadFromUrl returns false while a fetch is pending. Two fetches in a row give a single
    // callback, and the extra 300 ms wait shows that no second one follows. The held image has
    // scale 2.
    EXPECT_FALSE(head->loadFromUrl(url("/a.png"), true, nullptr, {}, 0));
    EXPECT_FALSE(head->loadFromUrl(url("/b.png"), true, nullptr, {}, 0));
    ASSERT_TRUE(brinhold_test::runMainLoopUntil([&] { return !log->results.empty(); }));
    brinhold_test::runMainLoopUntil([] { return false; }, 300);
    EXPECT_EQ(log->results, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_FLOAT_EQ(head->image()->scale(), 2);

    log->results.clear();
    // An address already fetched returns true and reports at once.
    EXPECT_TRUE(head->loadFromUrl(url("/a.png"), true, nullptr, {}, 0));
    EXPECT_EQ(log->results.size(), 1u);

    // A view reset to nothing meanwhile drops the late picture.
    server.serveFile("/c.png", packagePicture());
    log->results.clear();
    EXPECT_FALSE(head->loadFromUrl(url("/c.png"), true, nullptr, {}, 0));
    // Resetting to nothing after a fetch starts drops the late picture: after a second the image
    // is still null and nothing has been reported.
    EXPECT_FALSE(head->resetMonsterHeader(-1, 0, true));
    brinhold_test::runMainLoopUntil([] { return false; }, 1000);
    EXPECT_EQ(head->image(), nullptr);
    EXPECT_TRUE(log->results.empty());

    log->results.clear();
    // A file the server lacks reports failure with no image.
    EXPECT_FALSE(head->loadFromUrl(url("/missing.png"), true, nullptr, {}, 0));
    ASSERT_TRUE(brinhold_test::runMainLoopUntil([&] { return !log->results.empty(); }));
    EXPECT_EQ(log->results, (std::vector<std::pair<bool, bool>>{{false, false}}));
}

}  // namespace
