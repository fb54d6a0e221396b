/*
 * Checks that a table view puts each section's header above its rows and uses the delegate's row
 * height where it gives one, else 44 points. It also checks that a tap on a row reaches
 * didSelectRow with its index path. Rows tags cells 100 times section-plus-one plus the item, and
 * headers 900 plus the section.
 */
#include "platform/ui/TableView.h"
#include "support/BrinholdTest.h"
#include "support/ui/HeadlessApp.h"

using namespace platform;

namespace {
struct Rows : TableViewDataSource, TableViewDelegate {
    std::vector<IndexPath> selected;
    int numberOfSections(TableView&) override { return 2; }
    int numberOfRows(TableView&, int section) override { return section == 0 ? 3 : 20; }
    std::shared_ptr<TableViewCell> cellForRow(TableView& table, IndexPath p) override
    {
        auto cell = table.dequeueReusableCell("row", p);
        cell->setTag(100 * (p.section + 1) + p.item);
        return cell;
    }
    std::optional<float> heightForRow(TableView&, IndexPath p) override
    {
        return p.section == 0 ? std::optional<float>(60) : std::nullopt;
    }
    std::optional<float> heightForHeader(TableView&, int) override { return 20.f; }
    std::shared_ptr<View> viewForHeader(TableView&, int section) override
    {
        auto v = View::make();
        v->setTag(900 + section);
        return v;
    }
    void didSelectRow(TableView&, IndexPath p) override { selected.push_back(p); }
};
}  // namespace

class TableViewTest : public BrinholdTest {};

TEST_F(TableViewTest, RowsStackUnderTheirHeadersAndAnswerTaps)
{
    HeadlessApp app;
    auto rows = std::make_shared<Rows>();
    auto table = View::make<TableView>(Rect(0, 0, 320, 400));
    table->registerCell("row", [] { return View::make<TableViewCell>(); });
    table->setDataSource(rows);
    table->setDelegate(rows);
    app.window().addSubview(table);
    app.window().layoutIfNeeded();
    EXPECT_EQ(table->frameForItem({0, 0}), Rect(0, 20, 320, 60));
    // Section 1 starts after section 0's 20-point header and three 60-point rows (180), then its
    // own 20-point header.
    EXPECT_EQ(table->frameForItem({1, 0}), Rect(0, 20 + 180 + 20, 320, 44));
    EXPECT_EQ(table->contentSize().height, 20 + 180 + 20 + 20 * 44);
    EXPECT_NE(app.window().viewWithTag(900), nullptr);
    // Tag 201 is section 1, item 1.
    ASSERT_TRUE(app.tapTag(201));
    EXPECT_EQ(rows->selected, (std::vector<IndexPath>{{1, 1}}));
}
