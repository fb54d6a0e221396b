/*
 * Exercises scroll views and their subclasses through a headless app that taps, drags, types and
 * advances time. The cases cover paging after a flick, animated offsets and rubber banding, cell
 * reuse and flow layout, content insets, text entry, scroll indicators and a table with scrolling
 * off. ScrollLog turns delegate calls into strings and records selected items, so a test can
 * compare the whole order of events. Numbers hands out dequeued cells tagged 1000 plus the item,
 * so taps can find them by tag. The fixture makes a fresh app and log for each test; some tests
 * also make their own app.
 */
#include "platform/ui/CollectionView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

using namespace platform;

namespace {
struct ScrollLog : CollectionViewDelegate {
    std::vector<std::string> events;
    std::vector<IndexPath> selected;
    void scrollViewWillBeginDragging(ScrollView&) override { events.push_back("begin drag"); }
    void scrollViewDidEndDragging(ScrollView&, bool decelerate) override { events.push_back(decelerate ? "end drag, moving" : "end drag"); }
    void scrollViewDidEndDecelerating(ScrollView&) override { events.push_back("stopped"); }
    void scrollViewDidEndScrollingAnimation(ScrollView&) override { events.push_back("animation ended"); }
    void didSelectItem(CollectionView&, IndexPath p) override { selected.push_back(p); }
};

struct Numbers : CollectionViewDataSource {
    int count = 100;
    // Raised by the factory a test registers, not here, so it counts cells made rather than
    // reused.
    int created = 0;
    int numberOfItems(CollectionView&, int) override { return count; }
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& view, IndexPath p) override
    {
        // Dequeues under the name the test registered with the view.
        auto cell = view.dequeueReusableCell("number", p);
        cell->setTag(1000 + p.item);
        return cell;
    }
};

class ScrollingTest : public BrinholdTest {
protected:
    void SetUp() override
    {
        BrinholdTest::SetUp();
        // A new app for each test, so no views or elapsed time carry over.
        app = std::make_unique<HeadlessApp>();
        log = std::make_shared<ScrollLog>();
    }
    std::unique_ptr<HeadlessApp> app;
    std::shared_ptr<ScrollLog> log;
};

TEST_F(ScrollingTest, PagingSettlesOnTheNextPageAfterAFlick)
{
    auto pages = View::make<ScrollView>(Rect(0, 0, 320, 200));
    pages->setContentSize({320 * 4, 200});
    pages->pagingEnabled = true;
    pages->delegate = log;
    // The control fills most of the first page, so both the tap and the flick start on it.
    auto button = View::make<Control>(Rect(10, 10, 300, 180));  // a touchable page content
    pages->addSubview(button);
    int taps = 0;
    button->addTarget(ControlEvent::TouchUpInside, [&](Control&) { ++taps; });
    app->window().addSubview(pages);
    app->tap({100, 100});
    EXPECT_EQ(taps, 1);  // a plain tap reaches the content

    app->drag({250, 100}, {150, 100}, 5, 16);  // a quick 100-point flick to the left
    EXPECT_EQ(taps, 1);                          // the drag took the touch from the button
    // Gives the deceleration time to end on the page boundary at 320.
    app->advance(400);
    EXPECT_EQ(pages->contentOffset(), (Point{320, 0}));
    EXPECT_EQ(log->events, (std::vector<std::string>{"begin drag", "end drag, moving", "stopped"}));

    app->drag({150, 100}, {200, 100}, 20, 50);  // a slow 50-point drag back: not far enough for a page
    app->advance(400);
    EXPECT_EQ(pages->contentOffset(), (Point{320, 0}));
    app->drag({300, 100}, {10, 100}, 5, 16);  // past the last page is not possible
    app->advance(400);
    app->drag({300, 100}, {10, 100}, 5, 16);
    app->advance(400);
    app->drag({300, 100}, {10, 100}, 5, 16);
    app->advance(400);
    // Three flicks to the left stop at 960, the start of the last of four 320-point pages (1280
    // less 320).
    EXPECT_EQ(pages->contentOffset(), (Point{960, 0}));
}

TEST_F(ScrollingTest, AnimatedOffsetAndBounceBack)
{
    auto list = View::make<ScrollView>(Rect(0, 0, 320, 400));
    list->setContentSize({320, 1000});
    list->delegate = log;
    app->window().addSubview(list);
    // true asks for an animated move; 150 ms in, the offset lies strictly between its two ends.
    list->setContentOffset({0, 300}, true);
    app->advance(150);
    EXPECT_GT(list->contentOffset().y, 0);
    EXPECT_LT(list->contentOffset().y, 300);
    app->advance(200);
    EXPECT_EQ(list->contentOffset(), (Point{0, 300}));
    EXPECT_EQ(log->events.back(), "animation ended");

    // Without the flag the offset jumps there at once.
    list->setContentOffset({0, 0});
    app->drag({100, 100}, {100, 300}, 10, 100);  // pulled down past the top, slowly
    EXPECT_LT(list->contentOffset().y, -50);     // rubber band: half the finger's travel
    // Three seconds lets the bounce back settle exactly at the top.
    app->advance(3000);
    EXPECT_EQ(list->contentOffset(), (Point{0, 0}));
}

TEST_F(ScrollingTest, CollectionViewReusesCellsAndLaysOutAFlow)
{
    auto source = std::make_shared<Numbers>();
    FlowLayout layout;
    layout.itemSize = {100, 100};
    layout.minimumInteritemSpacing = 5;
    layout.minimumLineSpacing = 10;
    layout.sectionInset = {5, 5, 5, 5};
    auto grid = View::make<CollectionView>(Rect(0, 0, 320, 330), layout);
    grid->registerCell("number", [&] {
        ++source->created;
        return View::make<CollectionViewCell>();
    });
    grid->dataSource = source;
    grid->setDelegate(log);
    app->window().addSubview(grid);
    app->window().layoutIfNeeded();

    // Three a line, spread evenly: 5, 110, 215; lines every 110 points.
    EXPECT_EQ(grid->frameForItem({0, 1}), Rect(110, 5, 100, 100));
    EXPECT_EQ(grid->frameForItem({0, 3}), Rect(5, 115, 100, 100));
    // 100 items at three a line make 34 lines, the last with one item: 5 + 3400 + 330 + 5 = 3740
    // points high.
    EXPECT_EQ(grid->contentSize(), (Size{320, 5 + 34 * 100 + 33 * 10 + 5}));
    size_t visible = grid->visibleCells().size();
    EXPECT_EQ(visible, 9u);  // three lines fit in 330 points
    int createdAtFirst = source->created;

    grid->setContentOffset({0, 2000});
    EXPECT_EQ(grid->visibleCells().size(), 12u);     // four lines show in part
    EXPECT_EQ(source->created, createdAtFirst + 3);  // only the fourth line needed new cells
    EXPECT_NE(grid->cellForItem({0, 57}), nullptr);
    EXPECT_EQ(grid->cellForItem({0, 0}), nullptr);
    grid->setContentOffset({0, 0});
    grid->setContentOffset({0, 2000});
    EXPECT_EQ(source->created, createdAtFirst + 3);  // scrolling back and forth makes nothing new

    ASSERT_TRUE(app->tapTag(1000 + 60));
    EXPECT_EQ(log->selected, (std::vector<IndexPath>{{0, 60}}));
}

TEST_F(ScrollingTest, ContentInsetsKeepTheFirstLineClearAndNarrowTheLines)
{
    // A grid whose top 50 points lie under a strip, with 2 and 5 points free at the sides.
    auto source = std::make_shared<Numbers>();
    source->count = 9;
    FlowLayout layout;
    layout.itemSize = {100, 122};
    layout.minimumInteritemSpacing = 2.5f;
    auto grid = View::make<CollectionView>(Rect(0, 50, 320, 518), layout);
    grid->registerCell("number", [] { return View::make<CollectionViewCell>(); });
    grid->dataSource = source;
    grid->setContentInset({50, 2, 60, 5});
    app->window().addSubview(grid);
    app->window().layoutIfNeeded();

    // The offset starts at minus the top and left insets, so the content's origin shows just
    // inside them.
    EXPECT_EQ(grid->contentOffset(), (Point{-2, -50}));
    // 320 less the 2 and 5 points of side inset.
    EXPECT_EQ(grid->contentSize().width, 313);
    // Three cells a line within 313 points, so the third ends 5 points before the right edge.
    EXPECT_EQ(grid->frameForItem({0, 0}), Rect(0, 0, 100, 122));
    // 313 less three 100-point cells leaves 13, split over two gaps of 6.5, so the third cell
    // starts at 213.
    EXPECT_EQ(grid->frameForItem({0, 2}), Rect(213, 0, 100, 122));
    // The last line is full too: it stands in the same columns.
    EXPECT_EQ(grid->frameForItem({0, 8}), Rect(213, 264, 100, 122));
    auto first = grid->cellForItem({0, 0});
    ASSERT_NE(first, nullptr);
    // Content y 0 sits 50 down the grid because of the -50 offset, and the grid sits 50 down the
    // window: 100; x is the 2-point left inset.
    EXPECT_EQ(first->convertRectToView(first->bounds(), &app->window()), Rect(2, 100, 100, 122));
    // An offset away from the start edge is left where it is.
    grid->setContentOffset({-2, 30});
    grid->setContentInset({40, 2, 60, 5});
    EXPECT_EQ(grid->contentOffset(), (Point{-2, 30}));
}

TEST_F(ScrollingTest, TextFieldTakesTypingOnceTapped)
{
    struct Limit : TextFieldDelegate {
        int returns = 0;
        bool textFieldShouldReturn(TextField& f) override
        {
            ++returns;
            f.resignFirstResponder();
            return true;
        }
        // Refuses any insertion that would take the text past 8 bytes, counted in UTF-8.
        bool shouldChangeCharacters(TextField& f, const std::string& r) override { return f.text().size() + r.size() <= 8; }
    };
    auto limit = std::make_shared<Limit>();
    auto field = View::make<TextField>(Rect(20, 20, 200, 30));
    field->setTag(5);
    field->delegate = limit;
    int changes = 0;
    field->addTarget(ControlEvent::EditingChanged, [&](Control&) { ++changes; });
    app->window().addSubview(field);
    // Typing before any field is editing goes nowhere.
    app->type("ignored");
    EXPECT_EQ(field->text(), "");
    app->tapTag(5);
    EXPECT_TRUE(field->isEditing());
    EXPECT_TRUE(app->window().wantsTextInput());
    app->type("名字");  // six bytes
    app->type("ab");
    // 8 bytes are already in the field, so four more would make 12.
    app->type("cdef");  // refused by the delegate: too long
    app->pressBackspace();
    EXPECT_EQ(field->text(), "名字a");
    // Two accepted typings and one backspace; the refused typing raises no EditingChanged.
    EXPECT_EQ(changes, 3);
    // The delegate counts the return and resigns, which ends editing and text input.
    app->pressReturn();
    EXPECT_EQ(limit->returns, 1);
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(app->window().wantsTextInput());
}

TEST_F(ScrollingTest, IndicatorsShowWhereTheVisiblePartLiesAndFadeOnceAtRest)
{
    HeadlessApp app;
    auto scroll = View::make<ScrollView>(Rect(0, 0, 200, 400));
    scroll->setContentSize({200, 1600});
    app.window().addSubview(scroll);
    EXPECT_FALSE(scroll->verticalScrollIndicator()) << "nothing shows before the content moves";

    scroll->setContentOffset({0, 600});
    auto bar = scroll->verticalScrollIndicator();
    ASSERT_TRUE(bar);
    // A quarter of the content is visible: the bar is a quarter of the track, half way down it.
    float track = 400 - 4, length = track / 4;
    // x is the width less the 3-point bar and a 2-point margin. y starts from the 600 offset
    // because the bar lies in content coordinates, adds the margin, then half the free track (297
    // / 2): 750.5.
    EXPECT_EQ(bar->frame(), Rect(200 - 3 - 2, 600 + 2 + 0.5f * (track - length), 3, length));
    EXPECT_EQ(bar->alpha(), 1);
    EXPECT_FALSE(scroll->horizontalScrollIndicator() && scroll->horizontalScrollIndicator()->alpha() > 0)
        << "content as wide as the view has no horizontal bar";

    // The bar stays fully opaque for 500 ms after the scroll stops, then fades out over the next
    // 200 ms.
    app.advance(499);
    EXPECT_EQ(bar->alpha(), 1);
    app.advance(1 + 200);
    EXPECT_EQ(bar->alpha(), 0);

    // With the indicator turned off, a new scroll leaves the faded bar at zero.
    scroll->showsVerticalScrollIndicator = false;
    scroll->setContentOffset({0, 0});
    EXPECT_EQ(bar->alpha(), 0);
}

TEST_F(ScrollingTest, FixedTableStillTakesTapsOnItsRows)
{
    struct Rows : TableViewDataSource, TableViewDelegate {
        std::vector<int> selected;
        int numberOfRows(TableView&, int) override { return 3; }
        // Makes a new cell each time instead of dequeuing, so no cell needs registering.
        std::shared_ptr<TableViewCell> cellForRow(TableView&, IndexPath) override { return View::make<TableViewCell>(); }
        void didSelectRow(TableView&, IndexPath p) override { selected.push_back(p.item); }
    };
    HeadlessApp app;
    auto rows = std::make_shared<Rows>();
    auto table = View::make<TableView>(Rect(0, 0, 320, 200));
    table->setScrollEnabled(false);
    table->setDataSource(rows);
    table->setDelegate(rows);
    app.window().addSubview(table);
    app.window().layoutIfNeeded();
    // Only this tap selects, and it lands in row 1.
    app.tap({100, 60});
    app.drag({100, 10}, {100, 150});
    EXPECT_EQ(rows->selected, std::vector<int>{1}) << "a drag is no tap";
    // Scrolling is off, so the drag leaves the offset at zero.
    EXPECT_EQ(table->contentOffset(), (Point{0, 0}));
}

}  // namespace
