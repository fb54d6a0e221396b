#pragma once

#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/SubtitleTableCell.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

// A table whose sections open and close from their headers. The owner fills myDic (section title ->
// array of row texts, in key order) and flag (YES while a section is open) before it is shown.
class GroupTableView : public platform::ViewController,
                       public platform::TableViewDataSource,
                       public platform::TableViewDelegate {
public:
    static constexpr const char* kCellIdentifier = "CellIdentifier";
    static constexpr const char* kDetailCaption = "详细信息";

    void viewDidLoad() override;
    void initUI();

    int numberOfSections(platform::TableView&) override;
    int numberOfRows(platform::TableView&, int section) override { return numberOfRowsInSection(section); }
    int numberOfRowsInSection(int section) const;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& table, platform::IndexPath indexPath) override;
    std::optional<float> heightForHeader(platform::TableView&, int) override { return 32.f; }
    std::shared_ptr<platform::View> viewForHeader(platform::TableView& table, int section) override;
    void headerClicked(platform::Button& button);

    const std::shared_ptr<platform::TableView>& tableView() const { return _tableView; }

    Json myDic = Json::object();
    // A section without an entry counts as closed.
    std::vector<bool> flag;
    std::shared_ptr<platform::View> view1, view2;

private:
    bool isOpen(int section) const;
    Json rowsOf(int section) const;

    std::shared_ptr<platform::TableView> _tableView;
};
