/*
 * Sets up a single-table screen. initUI makes the table with 50-point rows and no data, with this
 * controller as its data source and delegate; viewDidLoad then asks the subclass to load its rows.
 * The row count follows _dataArray, and cells are reused or built through the subclass hooks.
 */
#include "BaseFunction/BaseView/table/CommonTableController.h"

using namespace platform;

void CommonTableController::initUI()
{
    CommonBaseController::initUI();
    _cellHeight = 50;
    // With the data cleared, the table reports no rows until refreshTableData fills it.
    _dataArray.reset();
    _tableView = std::make_shared<TableView>(Rect(3, 50, 312, 334));
    _tableView->setBackgroundColor(Color::clear());
    auto self = std::dynamic_pointer_cast<CommonTableController>(shared_from_this());
    _tableView->setDataSource(self);
    _tableView->setDelegate(self);
    view()->addSubview(_tableView);
}

void CommonTableController::viewDidLoad()
{
    CommonBaseController::viewDidLoad();
    refreshTableData();
}

int CommonTableController::numberOfRows(TableView&, int)
{
    return _dataArray ? static_cast<int>(_dataArray->size()) : 0;
}

std::shared_ptr<TableViewCell> CommonTableController::cellForRow(TableView& table, IndexPath indexPath)
{
    // A reused cell only gets updateCellValue; a new cell gets initTableViewCell, which has to
    // build its subviews and fill them.
    if (auto reused = std::dynamic_pointer_cast<SubtitleTableCell>(table.dequeueReusableCell(kCellIdentifier, indexPath))) {
        updateCellValue(*reused, indexPath.item);
        return reused;
    }
    auto cell = std::make_shared<SubtitleTableCell>(kCellIdentifier);
    initTableViewCell(*cell, indexPath.item);
    return cell;
}
