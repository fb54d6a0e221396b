/*
 * Declares the form table view and the delegate it reports field events to. The view owns its row
 * records, the table and its spinners, and holds its delegate weakly.
 */
#pragma once

#include "BaseFunction/BaseView/form/CustomTableData.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/SubtitleTableCell.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Every callback defaults to doing nothing, so an implementer overrides only the events it needs;
// onGetCheckCode fires from the code button.
class CustomTableViewDelegate {
public:
    virtual ~CustomTableViewDelegate() = default;
    virtual void onInputTextChanged(platform::TextField& field) {}
    virtual void onGetCheckCode() {}
    virtual void onTextFieldBeginEdit(platform::TextField& field) {}
    virtual void onTextFieldEndEdit(platform::TextField& field) {}
};

// A fixed form or menu: display rows and one run of input rows whose fields are walked in order by
// the return key. Each row's cell is built once, as its record was then.
class CustomTableView : public platform::View,
                        public platform::TableViewDataSource,
                        public platform::TableViewDelegate,
                        public platform::TextFieldDelegate {
public:
    // Field tags are this base plus the row.
    static constexpr int kFieldTagBase = 30001;

    static std::shared_ptr<CustomTableView> initWithData(platform::Rect frame, std::vector<std::shared_ptr<CustomTableData>> dataArray,
                                                         bool canSelect, float fontSz);
    explicit CustomTableView(platform::Rect frame) : platform::View(frame) {}

    const std::shared_ptr<platform::TableView>& tableView() const { return _tableView; }
    int getBeginInputIndex() const;
    std::shared_ptr<CustomTableData> getCustomData(int row) const;
    std::optional<std::string> getRowValue(int row) const;
    void setText(int row, const std::string& text);
    // The message of the first empty field, nothing when every field has text.
    std::optional<std::string> checkEmptyString() const;
    void closePad();
    void setBindState(bool busy);
    void startUpdate();
    void stopUpdate();
    void phoneTouch();

    int numberOfRows(platform::TableView&, int) override { return static_cast<int>(_dataArray.size()); }
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& table, platform::IndexPath indexPath) override;
    std::optional<float> heightForRow(platform::TableView&, platform::IndexPath indexPath) override;
    void didSelectRow(platform::TableView&, platform::IndexPath indexPath) override;

    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;
    // Not a delegate override: buildInputRow wires it to each field's EditingChanged event.
    void textFieldDidChange(platform::TextField& field);

    // Weak, so the view never keeps its delegate alive; events are dropped once the delegate is
    // gone.
    std::weak_ptr<CustomTableViewDelegate> delegate;
    // Read while building a cell, so set it before the table first asks for rows.
    bool isClearBG = false;
    bool isCanSelect = false;
    float fontSize = 0;
    // One slot per input row, indexed by row minus getBeginInputIndex() and filled as cells are
    // built.
    std::vector<std::shared_ptr<platform::TextField>> inputArray;
    // Each of these three holds the last row built that has one.
    std::shared_ptr<platform::Label> labUpdate;
    std::shared_ptr<platform::ImageView> imgIcon;
    std::shared_ptr<platform::Button> btnCheck;

private:
    void buildInputRow(platform::SubtitleTableCell& cell, CustomTableData& data, int row);
    void buildDisplayRow(platform::SubtitleTableCell& cell, CustomTableData& data);
    platform::TextField* fieldOfRow(int row) const;

    std::shared_ptr<platform::TableView> _tableView;
    std::vector<std::shared_ptr<CustomTableData>> _dataArray;
    // The spinners of the last update row and of the code button.
    std::shared_ptr<platform::ActivityIndicator> _activityView, _activityBindView;
};
