#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "platform/ui/SubtitleTableCell.h"
#include "platform/ui/TableView.h"

#include <any>
#include <memory>
#include <optional>
#include <vector>

// A screen of one fixed table whose rows come from subclasses: they fill _dataArray (only its
// count is read here) and build and refill the cells in the hooks.
class CommonTableController : public CommonBaseController,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate {
public:
    static constexpr const char* kCellIdentifier = "CellIdentifier";

    void initUI() override;
    void viewDidLoad() override;

    // Hooks: load the rows; build a new cell's subviews and fill them; fill a reused cell again.
    virtual void refreshTableData() {}
    virtual void initTableViewCell(platform::SubtitleTableCell& cell, int index) {}
    virtual void updateCellValue(platform::SubtitleTableCell& cell, int index) {}

    int numberOfRows(platform::TableView&, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& table, platform::IndexPath indexPath) override;
    std::optional<float> heightForRow(platform::TableView&, platform::IndexPath) override { return static_cast<float>(_cellHeight); }

    const std::shared_ptr<platform::TableView>& tableView() const { return _tableView; }

protected:
    int _cellHeight = 0;
    std::optional<std::vector<std::any>> _dataArray;  // nothing until a subclass fills it
    std::shared_ptr<platform::TableView> _tableView;
};
