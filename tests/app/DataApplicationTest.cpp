/*
 * Checks DataApplication's first flags and that onAppLoad and reloadApp update its state and reach
 * a listener only while that listener still exists.
 */
#include "app/DataApplication.h"

#include "support/BrinholdTest.h"

namespace {

// Counts reloads and records each onAppLoad argument in order.
struct Listener : AppLoadDelegate {
    void onReloadApp() override { ++reloads; }
    void onAppLoad(bool isConnected) override { loads.push_back(isConnected); }
    int reloads = 0;
    std::vector<bool> loads;
};

class DataApplicationTest : public BrinholdTest {};

TEST_F(DataApplicationTest, KeepsTheConnectionStateAndTellsAListenerThatIsStillThere)
{
    auto app = DataApplication::shareInstance();
    // The shared instance starts with a reload count of 2, a valid network, and no connection,
    // loading or login.
    EXPECT_EQ(app->reloadCount, 2);
    EXPECT_TRUE(app->isNetValid);
    EXPECT_FALSE(app->isConnected || app->isDataLoading || app->isLogined);

    app->onAppLoad(true);  // nobody listens yet
    EXPECT_TRUE(app->isConnected);
    auto listener = std::make_shared<Listener>();
    app->loadDelegate = listener;
    app->reloadApp();
    app->onAppLoad(false);
    EXPECT_EQ(listener->reloads, 1);
    EXPECT_EQ(listener->loads, std::vector<bool>{false});
    EXPECT_FALSE(app->isConnected);

    // After the test drops its only pointer, both calls still run and set isConnected, while the
    // counters are never touched.
    listener.reset();
    app->reloadApp();  // a listener that is gone is not called
    app->onAppLoad(true);
    EXPECT_TRUE(app->isConnected);
}

}  // namespace
