/*
 * Tests SearchTableView in its three layouts, each built from four Monster items. The grouped
 * layout sorts items under a header per group, with collapsible sections. The list layout shows
 * the items in input order, and the search list adds a search bar whose controller filters into a
 * separate results table. Monster implements the item interface with fixed fields, and Picks
 * records which item and index the view reports on selection. The checks read the view's public
 * arrays, find cells and headers by their tags, and drive taps and typing through the headless
 * app.
 */
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/table/SearchTableView.h"
#include "support/ui/HeadlessAppTest.h"

using namespace platform;

namespace {

struct Monster : ISearchItem {
    Monster(std::string group, std::string name, std::optional<std::string> desc = std::nullopt, std::optional<std::string> image = std::nullopt)
        : group(std::move(group)), name(std::move(name)), desc(std::move(desc)), image(std::move(image))
    {
    }
    std::string getGroup() const override { return group; }
    // Matching is a case-sensitive substring test on the name, and empty text matches no item.
    bool doSearch(const std::string& text) const override { return !text.empty() && name.find(text) != std::string::npos; }
    std::string getName() const override { return name; }
    std::optional<std::string> getDesc() const override { return desc; }
    std::optional<std::string> getImgUrl() const override { return image; }
    std::string group, name;
    std::optional<std::string> desc, image;
};

struct Picks : ISearchDelegate {
    std::vector<std::pair<std::string, int>> picked;
    // Records the item's name with the index handed over, which the search test expects to be the
    // item's position in the source list.
    void didRowSelected(SearchTableView&, const SearchItemPtr& item, int index) override { picked.push_back({item->getName(), index}); }
};

class SearchTableViewTest : public HeadlessAppTest {
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        // The groups are b, #, a, b in that order; Ash has a description and Briar the image text
        // docx, while the other two have neither.
        items = {std::make_shared<Monster>("b", "Bramble"), std::make_shared<Monster>("#", "Nine"),
                 std::make_shared<Monster>("a", "Ash", "A grey wolf"), std::make_shared<Monster>("b", "Briar", std::nullopt, "docx")};
    }
    std::shared_ptr<SearchTableView> show(std::shared_ptr<SearchTableView> view)
    {
        app->window().addSubview(view);
        app->window().layoutIfNeeded();
        return view;
    }
    static std::vector<std::string> names(const std::vector<SearchItemPtr>& list)
    {
        std::vector<std::string> out;
        for (auto& item : list) out.push_back(item->getName());
        return out;
    }
    // Header buttons share their tag range with the header lines, so look for the button itself.
    static Button* header(View& root, int section)
    {
        for (auto& child : root.subviews()) {
            // The tag is kHeaderTagBase plus the section; the recursion walks subviews depth-first
            // and returns null if none match.
            if (auto* button = dynamic_cast<Button*>(child.get()); button && button->tag() == SearchTableView::kHeaderTagBase + section)
                return button;
            if (auto* found = header(*child, section)) return found;
        }
        return nullptr;
    }
    Label* labelOf(TableView& table, IndexPath path, int tag)
    {
        auto cell = table.cellForItem(path);
        // Null when the row has no cell at present or when no label carries that tag.
        return cell ? dynamic_cast<Label*>(cell->viewWithTag(tag)) : nullptr;
    }

    std::vector<SearchItemPtr> items;
};

TEST_F(SearchTableViewTest, GroupsAreSortedWithTheHashSectionLast)
{
    auto view = show(SearchTableView::initWithGroupData({0, 0, 320, 400}, nullptr, items));
    // The letters sort ascending and # goes after them, although it came second in the input.
    EXPECT_EQ(view->headerArray, (std::vector<std::string>{"a", "b", "#"}));
    ASSERT_EQ(view->sectionArray.size(), 3u);
    EXPECT_EQ(names(view->sectionArray[1]), (std::vector<std::string>{"Bramble", "Briar"}));
    // Only the first section starts open.
    EXPECT_EQ(view->sectionExpArray, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(view->getSectionIndex("b"), 1);
    // Unknown header text gives -1, and a section past the end gives null.
    EXPECT_EQ(view->getSectionIndex("z"), -1);
    EXPECT_EQ(view->getArrayBySection(3), nullptr);
    EXPECT_EQ(view->DataTable->frame(), Rect(0, 44, 320, 356)) << "the search bar sits above the table";
}

TEST_F(SearchTableViewTest, TappingAClosedHeaderOpensItsSection)
{
    auto view = show(SearchTableView::initWithGroupData({0, 0, 320, 400}, nullptr, items));
    auto& table = *view->DataTable;
    // Section 0 (a) is open and shows its one row; section 1 (b) shows none while it is closed.
    EXPECT_EQ(table.numberOfRows(0), 1);
    EXPECT_EQ(table.numberOfRows(1), 0);
    auto* closed = header(table, 1);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->viewWithTag(SearchTableView::kHeaderArrowTag)->transform(), AffineTransform());

    app->tap(closed->convertPointToView(closed->bounds().center(), &app->window()));
    app->window().layoutIfNeeded();
    EXPECT_EQ(table.numberOfRows(1), 2);
    auto* openArrow = header(table, 1)->viewWithTag(SearchTableView::kHeaderArrowTag);
    // Opening turns the arrow a quarter turn, π/2 radians.
    EXPECT_EQ(openArrow->transform(), AffineTransform::rotation(static_cast<float>(M_PI / 2)));
    auto* name = labelOf(table, {1, 1}, SearchTableView::kNameTag);
    ASSERT_TRUE(name);
    // Row 1 of section b is Briar, because items keep their input order within a group.
    EXPECT_EQ(name->text(), "Briar");
}

TEST_F(SearchTableViewTest, ListStyleShowsEveryItemInInputOrderWithoutHeaders)
{
    auto view = show(SearchTableView::initWithListData({0, 0, 320, 400}, nullptr, items));
    auto& table = *view->DataTable;
    EXPECT_EQ(table.numberOfSections(), 1);
    EXPECT_EQ(table.numberOfRows(0), 4);
    // The list style has no header height and no search bar, so the table fills the given frame.
    EXPECT_EQ(view->heightForHeader(table, 0), 0.f);
    EXPECT_FALSE(view->searchBar);
    EXPECT_EQ(table.frame(), Rect(0, 0, 320, 400));
    // Row 1 is Nine, the second input item, although its group is #.
    EXPECT_EQ(labelOf(table, {0, 1}, SearchTableView::kNameTag)->text(), "Nine");
}

TEST_F(SearchTableViewTest, RowsPlaceTheirNameByTheDescription)
{
    auto view = show(SearchTableView::initWithListData({0, 0, 320, 400}, nullptr, items));
    auto& table = *view->DataTable;
    // Rows are 60 high; texts start after the 60-point image column.
    auto* plainName = labelOf(table, {0, 0}, SearchTableView::kNameTag);
    auto* plainDesc = labelOf(table, {0, 0}, SearchTableView::kDescTag);
    // Without a description the name fills the whole 60-point row and the description label stays
    // hidden.
    EXPECT_EQ(plainName->frame(), Rect(60, 0, 190, 60));
    EXPECT_TRUE(plainDesc->isHidden());
    auto* name = labelOf(table, {0, 2}, SearchTableView::kNameTag);
    auto* desc = labelOf(table, {0, 2}, SearchTableView::kDescTag);
    // With a description, the name takes the top 36 points and the description starts at y 30 and
    // is 24 high, so their frames overlap by 6.
    EXPECT_EQ(name->frame(), Rect(60, 0, 190, 36));
    EXPECT_EQ(desc->frame(), Rect(60, 30, 190, 24));
    EXPECT_EQ(desc->text(), "A grey wolf");
    EXPECT_FALSE(desc->isHidden());
}

TEST_F(SearchTableViewTest, FileTypeKeywordsShowTheirIconsAndAddressesThePlaceholder)
{
    auto view = show(SearchTableView::initWithListData({0, 0, 320, 400}, nullptr, items));
    auto cell = view->DataTable->cellForItem({0, 3});
    ASSERT_TRUE(cell);
    auto* image = dynamic_cast<ImageView*>(cell->viewWithTag(SearchTableView::kImageTag));
    ASSERT_TRUE(image);
    // The image is inset 8 points in the 60-point column: 8 + 44 + 8 = 60.
    EXPECT_EQ(image->frame(), Rect(8, 8, 44, 44));
    // Briar's image text docx selects the icon picture ico_docx rather than being loaded as an
    // address.
    EXPECT_EQ(image->image(), ImageService::load("ico_docx"));
    EXPECT_FALSE(view->DataTable->cellForItem({0, 0})->viewWithTag(SearchTableView::kImageTag)) << "no image text, no image";

    ImageView remote;
    // A non-web address leaves the default icon in place.
    SearchTableView::defSetImg(remote, "file:///etc/passwd");
    EXPECT_EQ(remote.image(), ImageService::load("table_default_icon")) << "only web addresses are fetched";
}

TEST_F(SearchTableViewTest, SearchFiltersIntoTheResultsAndReportsSourceIndexes)
{
    auto picks = std::make_shared<Picks>();
    // The view starts at y 100; the checks below follow its move up while searching and its move
    // back.
    auto view = show(SearchTableView::initWithSearchListData({0, 100, 320, 380}, nullptr, items));
    view->delegate = picks;
    ASSERT_TRUE(view->searchBar);
    ASSERT_TRUE(view->searchBar->textField()->becomeFirstResponder());
    // Focusing the search field activates the search controller, shows headerBg and raises the
    // view to y 20.
    EXPECT_TRUE(view->searchDC->isActive());
    EXPECT_FALSE(view->headerBg->isHidden());
    EXPECT_EQ(view->frame().y(), 20);

    // Br matches Bramble and Briar by substring; Nine and Ash do not match.
    app->type("Br");
    auto& results = *view->searchDC->searchResultsTableView();
    app->window().layoutIfNeeded();
    EXPECT_EQ(names(view->filteredArray), (std::vector<std::string>{"Bramble", "Briar"}));
    EXPECT_EQ(results.numberOfRows(0), 2);
    // The results header text carries the match count, here 2, in a 24-point header.
    EXPECT_EQ(view->getSectionText(results, 0), "共搜索到2条记录");
    EXPECT_EQ(view->heightForHeader(results, 0), 24.f);

    Rect second = *results.frameForItem({0, 1});
    app->tap(results.convertPointToView(second.center(), &app->window()));
    // Briar is second among the results but has index 3 in items, and the source index is what the
    // delegate receives.
    EXPECT_EQ(picks->picked, (std::vector<std::pair<std::string, int>>{{"Briar", 3}}));

    // Setting the text directly filters again: no name contains zzz, so the count drops to 0.
    view->searchBar->setText("zzz");
    EXPECT_EQ(view->getSectionText(results, 0), "共搜索到0条记录");

    ASSERT_TRUE(view->searchBar->showsCancelButton());
    app->tap(view->searchBar->cancelButton()->convertPointToView(view->searchBar->cancelButton()->bounds().center(), &app->window()));
    // Cancel ends the search, clears the text, hides headerBg and returns the view to y 100.
    EXPECT_FALSE(view->searchDC->isActive());
    EXPECT_EQ(view->searchBar->text(), "");
    EXPECT_TRUE(view->headerBg->isHidden());
    EXPECT_EQ(view->frame().y(), 100);
}

}  // namespace
