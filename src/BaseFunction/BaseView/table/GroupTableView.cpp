/*
 * Shows myDic as a table whose sections open and close. Each top-level key is a section, and its
 * header shows the key, the section index, the row count and a toggle button; each array element
 * is a row. A header touch flips that section's flag entry and reloads the table, which then
 * reports the section's rows. Closed or out-of-range sections report none.
 */
#include "BaseFunction/BaseView/table/GroupTableView.h"

#include "platform/foundation/Format.h"
#include "platform/ui/Button.h"

using namespace platform;

void GroupTableView::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Runs after the base load, so the controller's view exists when the table is added to it.
    initUI();
}

void GroupTableView::initUI()
{
    // The phone's layout: this platform reports no tablet idiom.
    _tableView = std::make_shared<TableView>(Rect(0, 48, 320, 432));
    _tableView->rowHeight = 50;
    auto self = std::dynamic_pointer_cast<GroupTableView>(shared_from_this());
    _tableView->setDataSource(self);
    _tableView->setDelegate(self);
    view()->addSubview(_tableView);
}

// A myDic that is not an object shows no sections.
int GroupTableView::numberOfSections(TableView&) { return myDic.is_object() ? static_cast<int>(myDic.size()) : 0; }

bool GroupTableView::isOpen(int section) const
{
    // Indices past the end of flag count as closed, so flag may be shorter than the list of
    // sections.
    return section >= 0 && static_cast<size_t>(section) < flag.size() && flag[static_cast<size_t>(section)];
}

Json GroupTableView::rowsOf(int section) const
{
    // A section out of range or a non-array value gives an empty list rather than failing.
    if (!myDic.is_object() || section < 0 || static_cast<size_t>(section) >= myDic.size()) return Json::array();
    // Finds the section's value by stepping through the object's entries in their iteration order.
    const Json& rows = std::next(myDic.begin(), section).value();
    return rows.is_array() ? rows : Json::array();
}

int GroupTableView::numberOfRowsInSection(int section) const
{
    return isOpen(section) ? static_cast<int>(rowsOf(section).size()) : 0;
}

std::shared_ptr<TableViewCell> GroupTableView::cellForRow(TableView& table, IndexPath indexPath)
{
    auto cell = std::dynamic_pointer_cast<SubtitleTableCell>(table.dequeueReusableCell(kCellIdentifier, indexPath));
    if (!cell) cell = std::make_shared<SubtitleTableCell>(kCellIdentifier);
    cell->imageView()->setImage(Image::named("images/102.png"));
    Json rows = rowsOf(indexPath.section);
    // A row past the end becomes null JSON. Strings show as they are and anything else shows as
    // its JSON text, so the number 5 shows "5".
    Json row = static_cast<size_t>(indexPath.item) < rows.size() ? rows[static_cast<size_t>(indexPath.item)] : Json();
    cell->textLabel()->setText(row.is_string() ? row.get<std::string>() : row.dump());
    cell->detailTextLabel()->setText(kDetailCaption);
    cell->setNeedsLayout();
    return cell;
}

std::shared_ptr<View> GroupTableView::viewForHeader(TableView&, int section)
{
    // Each call builds a new pair of header views; view1 and view2 hold only the latest pair.
    view1 = std::make_shared<View>(Rect(0, 0, 320, 32));
    view1->setBackgroundColor({0.9f, 0.95f, 0.9f, 1});
    view2 = std::make_shared<View>(Rect(2, 1, 320, 30));
    view2->setBackgroundColor(Color::gray(0.75f));
    view1->addSubview(view2);

    auto title = std::make_shared<Label>(Rect(40, 0, 70, 30));
    auto key = myDic.is_object() && section < static_cast<int>(myDic.size()) ? std::next(myDic.begin(), section).key() : std::string();
    title->setText(key);
    view2->addSubview(title);

    auto count = std::make_shared<Label>(Rect(110, 0, 50, 30));
    // Shows the section index before the slash and the number of rows after it, open or closed:
    // section 2 with 5 rows shows "(2/5)".
    count->setText(platform::format("(%d/%d)", {section, static_cast<int64_t>(rowsOf(section).size())}));
    view2->addSubview(count);

    auto button = std::make_shared<Button>(Rect(5, 1, 23, 27));
    button->setBackgroundImage(Image::named("images/next.png"), ControlState::Normal);
    button->setBackgroundImage(Image::named("images/click1.png"), ControlState::Highlighted);
    // The tag carries the section number to headerClicked.
    button->setTag(section);
    button->addTarget(ControlEvent::TouchUpInside, [this](Control& sender) { headerClicked(static_cast<Button&>(sender)); },
                      Owner::of(weak_from_this()));
    view2->addSubview(button);
    return view1;
}

void GroupTableView::headerClicked(Button& button)
{
    int section = button.tag();
    if (section < 0) return;
    // Grows flag with closed entries so that any non-negative section can be toggled: a flag of
    // size 1 and section 3 resize it to 4, then entry 3 becomes open.
    if (static_cast<size_t>(section) >= flag.size()) flag.resize(static_cast<size_t>(section) + 1, false);
    flag[static_cast<size_t>(section)] = !flag[static_cast<size_t>(section)];
    button.setSelected(flag[static_cast<size_t>(section)]);
    // Reloading makes the table ask again for each section's row count, which now follows the new
    // flag.
    _tableView->reloadData();
}
