/*
 * Tests the two table controllers. Fruits, a CommonTableController subclass, fills three strings
 * and logs when cells are built and when they are refilled. GroupTableView takes its sections from
 * a JSON object and opens or closes each one by a flag. Each controller becomes the headless app's
 * root and is laid out before the checks on frames, row counts and cell contents. Header taps go
 * through the real touch path and are followed by another layout pass.
 */
#include "BaseFunction/BaseView/ControllerBase.h"
#include "BaseFunction/BaseView/table/CommonTableController.h"
#include "BaseFunction/BaseView/table/GroupTableView.h"
#include "platform/ui/Button.h"
#include "support/ui/HeadlessAppTest.h"

using namespace platform;

namespace {

class Fruits : public CommonTableController {
public:
    // Row indexes passed to initTableViewCell, and to updateCellValue for reused cells.
    std::vector<int> built, refilled;
    bool fill = true;
    void refreshTableData() override
    {
        // With fill false nothing is assigned here; the empty-table test expects no rows then.
        if (fill) _dataArray = std::vector<std::any>{std::string("apple"), std::string("pear"), std::string("fig")};
    }
    void initTableViewCell(SubtitleTableCell& cell, int index) override
    {
        built.push_back(index);
        // Building also fills the cell through updateCellValue; the pop_back below takes that fill
        // off refilled, so refilled counts only refills of reused cells.
        updateCellValue(cell, index);
        refilled.pop_back();  // the first fill is the build's
    }
    void updateCellValue(SubtitleTableCell& cell, int index) override
    {
        refilled.push_back(index);
        // The string is read with at, so an index past the three strings throws.
        cell.textLabel()->setText(std::any_cast<std::string>(_dataArray->at(static_cast<size_t>(index))));
    }
};

class GenericTableTest : public HeadlessAppTest {
protected:
    void show(const std::shared_ptr<ViewController>& controller)
    {
        app->setRootViewController(controller);
        // The layout pass makes the table build its visible cells.
        app->window().layoutIfNeeded();
    }
    // The header's open button of a section (its tag is the section, so 0 is not unique in the tree).
    static Button* headerButton(View& root, int section)
    {
        for (auto& child : root.subviews()) {
            // The tag alone is ambiguous, so the header button is also recognised by its fixed
            // frame of 5, 1, 23, 27; the search goes depth-first.
            if (auto* button = dynamic_cast<Button*>(child.get()); button && button->tag() == section && button->frame() == Rect(5, 1, 23, 27))
                return button;
            if (auto* found = headerButton(*child, section)) return found;
        }
        return nullptr;
    }
};

TEST_F(GenericTableTest, CommonTableBuildsEachNewCellOnceAndRefillsReusedOnes)
{
    auto screen = ControllerBase::alloc<Fruits>();
    show(screen);
    auto& table = *screen->tableView();
    EXPECT_EQ(table.frame(), Rect(3, 50, 312, 334));
    EXPECT_EQ(table.numberOfSections(), 1);
    EXPECT_EQ(table.numberOfRows(0), 3);
    // Rows are 50 high, so the third row starts at 2 x 50 = 100.
    EXPECT_EQ(table.frameForItem({0, 2}), Rect(0, 100, 312, 50));
    EXPECT_EQ(screen->built, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(screen->refilled.empty());

    // Reloading reuses the three cells: built keeps its three entries while refilled gains one per
    // row.
    table.reloadData();
    app->window().layoutIfNeeded();
    EXPECT_EQ(screen->built.size(), 3u) << "reused cells are not built again";
    EXPECT_EQ(screen->refilled.size(), 3u);
    auto first = std::dynamic_pointer_cast<SubtitleTableCell>(table.cellForItem({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->reuseIdentifier(), "CellIdentifier");
}

TEST_F(GenericTableTest, CommonTableWithoutRowsIsOneEmptySection)
{
    auto screen = ControllerBase::alloc<Fruits>();
    screen->fill = false;
    show(screen);
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 0);
    EXPECT_TRUE(screen->built.empty());
}

TEST_F(GenericTableTest, GroupTableOpensASectionFromItsHeader)
{
    auto screen = std::make_shared<GroupTableView>();
    screen->myDic = Json::parse(R"({"Fire": ["Ember", "Blaze", "Pyre"], "Water": ["Tide"]})");
    // Fire is closed and Water open; the sections keep the JSON key order.
    screen->flag = {false, true};
    show(screen);
    auto& table = *screen->tableView();
    EXPECT_EQ(table.frame(), Rect(0, 48, 320, 432));
    EXPECT_EQ(table.numberOfRows(0), 0) << "closed sections show only their header";
    EXPECT_EQ(table.numberOfRows(1), 1);

    auto* firstHeaderButton = headerButton(table, 0);
    ASSERT_TRUE(firstHeaderButton);
    auto* panel = firstHeaderButton->superview();
    // The header panel holds the title label first and the count label second.
    auto* count = dynamic_cast<Label*>(panel->subviews().at(1).get());
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), "(0/3)") << "the section index comes first";
    EXPECT_EQ(dynamic_cast<Label*>(panel->subviews().at(0).get())->text(), "Fire");

    tapView(*firstHeaderButton);
    app->window().layoutIfNeeded();
    // Tapping the first header flips only its own flag.
    EXPECT_EQ(screen->flag, (std::vector<bool>{true, true}));
    EXPECT_EQ(table.numberOfRows(0), 3);
    auto row = std::dynamic_pointer_cast<SubtitleTableCell>(table.cellForItem({0, 1}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->textLabel()->text(), "Blaze");
    // Rows show an image as well as the item's text.
    EXPECT_TRUE(row->imageView()->image());
}

TEST_F(GenericTableTest, GroupTableTreatsMissingFlagsAsClosed)
{
    auto screen = std::make_shared<GroupTableView>();
    screen->myDic = Json::parse(R"({"Fire": ["Ember"], "Earth": ["Stone", "Dust"]})");
    screen->flag = {true};  // one flag short
    show(screen);
    // Section 1 is Earth, the second key; with no flag it starts closed, and tapping its header
    // opens both of its rows.
    EXPECT_EQ(screen->tableView()->numberOfRows(1), 0);
    auto* second = headerButton(*screen->tableView(), 1);
    ASSERT_TRUE(second);
    tapView(*second);
    app->window().layoutIfNeeded();
    EXPECT_EQ(screen->tableView()->numberOfRows(1), 2);
}

}  // namespace
