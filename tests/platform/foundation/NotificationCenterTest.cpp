/*
 * Checks NotificationCenter delivery: observers are registered against an owner and a name, with
 * the empty name meaning every name. post calls matching observers at once, in the order they were
 * added, with the posted object and userInfo JSON. Observers whose Owner::of pointer has expired
 * are dropped, and Owner::keyed observers are removed by key, optionally by name, even from inside
 * a running post.
 */
#include "support/BrinholdTest.h"

#include "platform/foundation/NotificationCenter.h"

using platform::NotificationCenter;
using platform::Owner;

namespace {
class NotificationCenterTest : public BrinholdTest {
protected:
    // All tests share the process-wide default center.
    static NotificationCenter& center() { return NotificationCenter::defaultCenter(); }
    std::vector<std::string> received;
};

TEST_F(NotificationCenterTest, DeliversByNameSynchronouslyWithItsPayload)
{
    auto owner = std::make_shared<int>(0);
    auto object = std::make_shared<int>(42);
    center().addObserver(Owner::of(owner), "Changed", [&](const platform::Notification& note) {
        received.push_back(note.name + ":" + std::to_string(*std::static_pointer_cast<int>(note.object)) + ":" +
                           note.userInfo["k"].get<std::string>());
    });
    // The empty name makes this observer hear every post, so it also sees "Other".
    center().addObserver(Owner::of(owner), "", [&](const platform::Notification& note) { received.push_back("all:" + note.name); });

    center().post("Other");
    center().post("Changed", object, Json{{"k", "v"}});

    // For "Changed" the named observer was added before the catch-all one, so it is called first.
    EXPECT_EQ(received, (std::vector<std::string>{"all:Other", "Changed:42:v", "all:Changed"}));
}

TEST_F(NotificationCenterTest, ObserversOfEveryNameAndOfThePostedOneAreCalledInTheOrderTheyCame)
{
    auto owner = std::make_shared<int>(0);
    const auto observe = [&](const std::string& name, const std::string& mark) {
        // mark is captured by value because the observe parameter is gone once the lambda runs.
        center().addObserver(Owner::of(owner), name, [&received = received, mark](const platform::Notification&) { received.push_back(mark); });
    };
    observe("", "every 1");
    observe("N", "N 1");
    observe("Other", "other");
    observe("", "every 2");
    observe("N", "N 2");
    center().post("N");
    // The "Other" observer stays silent and the rest keep their order of registration across both
    // kinds.
    EXPECT_EQ(received, (std::vector<std::string>{"every 1", "N 1", "every 2", "N 2"}));
}

TEST_F(NotificationCenterTest, ObserversOfAnOwnerThatIsGoneAreDropped)
{
    auto owner = std::make_shared<int>(0);
    center().addObserver(Owner::of(owner), "Changed", [&](const platform::Notification&) { received.push_back("x"); });
    // Dropping the last shared_ptr expires the owner; the next post skips its observer and removes
    // it from the count.
    owner.reset();
    center().post("Changed");
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(center().observerCount(), 0u);
}

TEST_F(NotificationCenterTest, RemoveObserverByNameOrAll)
{
    int key = 0;
    // A keyed owner is just an address; removal uses the same address.
    center().addObserver(Owner::keyed(&key), "A", [&](const platform::Notification&) { received.push_back("A"); });
    center().addObserver(Owner::keyed(&key), "B", [&](const platform::Notification&) { received.push_back("B"); });
    // Only the "A" observer of this key goes; the later call without a name removes the rest.
    center().removeObserver(&key, "A");
    center().post("A");
    center().post("B");
    center().removeObserver(&key);
    center().post("B");
    EXPECT_EQ(received, std::vector<std::string>{"B"});
}

TEST_F(NotificationCenterTest, ObserverRemovedByAnEarlierHandlerOfTheSamePostIsNotCalled)
{
    int first = 0;
    int second = 0;
    center().addObserver(Owner::keyed(&first), "N", [&](const platform::Notification&) {
        received.push_back("first");
        // Removal happens during the post that is already calling observers; the test requires the
        // removed one not to be called afterwards.
        center().removeObserver(&second);
    });
    center().addObserver(Owner::keyed(&second), "N", [&](const platform::Notification&) { received.push_back("second"); });
    center().post("N");
    EXPECT_EQ(received, std::vector<std::string>{"first"});
}

}  // namespace
