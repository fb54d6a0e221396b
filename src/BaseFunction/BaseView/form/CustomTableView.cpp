/*
 * Drives a fixed form table. initWithData wraps a non-scrolling TableView and makes the view its
 * data source and delegate. cellForRow builds each row once from its CustomTableData record, and
 * input rows register their fields in inputArray. Field events go to the view's delegate and row
 * taps go to the record's own delegate. getRowValue, setText and checkEmptyString only see a field
 * after its cell is built, and the spinner, update label and code button handles point at the last
 * row built with each.
 */
#include "BaseFunction/BaseView/form/CustomTableView.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cmath>

using namespace platform;

std::shared_ptr<CustomTableView> CustomTableView::initWithData(Rect frame, std::vector<std::shared_ptr<CustomTableData>> dataArray,
                                                               bool canSelect, float fontSz)
{
    auto view = std::make_shared<CustomTableView>(frame);
    view->setBackgroundColor(Color::clear());
    view->_dataArray = std::move(dataArray);
    view->isCanSelect = canSelect;
    view->fontSize = fontSz;
    auto table = std::make_shared<TableView>(Rect(0, 0, frame.width(), frame.height()));
    // Scrolling is off, so rows below the frame's height cannot be brought into view.
    table->rowHeight = 50;
    table->setScrollEnabled(false);
    table->setBackgroundColor(Color::white());
    // Only a table narrower than the screen gets rounded corners and a border; a full-width one
    // stays square.
    if (frame.width() < Screen::size().width) {
        table->setCornerRadius(4);
        table->setClipsToBounds(true);
        table->setBorder(1, Color::rgb(221, 221, 221));
    }
    view->_tableView = table;
    table->setDataSource(view);
    table->setDelegate(view);
    view->addSubview(table);
    return view;
}

int CustomTableView::getBeginInputIndex() const
{
    auto first = std::find_if(_dataArray.begin(), _dataArray.end(), [](const auto& data) { return data && data->isInput(); });
    // Rows [display, display, input, input] give 2; with no input row the result is 0, the same as
    // when row 0 is the input.
    return first == _dataArray.end() ? 0 : static_cast<int>(first - _dataArray.begin());
}

std::shared_ptr<CustomTableData> CustomTableView::getCustomData(int row) const
{
    return row >= 0 && row < static_cast<int>(_dataArray.size()) ? _dataArray[static_cast<size_t>(row)] : nullptr;
}

TextField* CustomTableView::fieldOfRow(int row) const
{
    auto data = getCustomData(row);
    // Null for display rows, and for an input row whose cell is not built yet, since buildInputRow
    // sets inputField.
    return data && data->isInput() ? data->inputField.get() : nullptr;
}

std::optional<std::string> CustomTableView::getRowValue(int row) const
{
    auto data = getCustomData(row);
    if (!data) return std::nullopt;
    // A phone-area row reports its stored value, not what its field shows.
    if (data->isPhoneArea) return data->phoneAreaValue;
    if (auto* field = fieldOfRow(row)) return field->text();
    return std::nullopt;
}

void CustomTableView::setText(int row, const std::string& text)
{
    if (auto* field = fieldOfRow(row)) field->setText(text);
}

std::optional<std::string> CustomTableView::checkEmptyString() const
{
    // Slot i of inputArray stands for row begin + i: with begin 2, an empty slot 1 returns row 3's
    // dataDesc.
    int begin = getBeginInputIndex();
    for (size_t i = 0; i < inputArray.size(); ++i) {
        if (!inputArray[i] || !inputArray[i]->text().empty()) continue;
        auto data = getCustomData(begin + static_cast<int>(i));
        // An empty string rather than nothing, so the caller still sees a failure when the row has
        // no record.
        return data ? data->dataDesc : std::string();
    }
    return std::nullopt;
}

void CustomTableView::closePad()
{
    for (auto& field : inputArray)
        if (field) field->resignFirstResponder();
}

void CustomTableView::setBindState(bool busy)
{
    // Busy hides the code button and shows the spinner in its place; not busy reverses both.
    if (btnCheck) btnCheck->setHidden(busy);
    if (!_activityBindView) return;
    _activityBindView->setHidden(!busy);
    if (busy) _activityBindView->startAnimating();
    else _activityBindView->stopAnimating();
}

void CustomTableView::startUpdate()
{
    if (_activityView) _activityView->startAnimating();
    if (labUpdate) labUpdate->setHidden(true);
    if (_activityView) _activityView->setHidden(false);
}

void CustomTableView::stopUpdate()
{
    if (_activityView) _activityView->stopAnimating();
    if (labUpdate) labUpdate->setHidden(false);
    if (_activityView) _activityView->setHidden(true);
}

void CustomTableView::phoneTouch()
{
    if (auto d = delegate.lock()) d->onGetCheckCode();
}

std::optional<float> CustomTableView::heightForRow(TableView&, IndexPath indexPath)
{
    auto data = getCustomData(indexPath.item);
    return data ? std::optional<float>(static_cast<float>(data->rowHeight)) : std::nullopt;
}

std::shared_ptr<TableViewCell> CustomTableView::cellForRow(TableView& table, IndexPath indexPath)
{
    int row = indexPath.item;
    // One identifier per row means a dequeued cell was built for that same row. The build branch
    // runs only the first time, so later changes to a record never reach its cell.
    std::string identifier = platform::format("CellIdentifier_menu%d", {row});
    auto cell = std::dynamic_pointer_cast<SubtitleTableCell>(table.dequeueReusableCell(identifier, indexPath));
    if (!cell) {
        cell = std::make_shared<SubtitleTableCell>(identifier);
        cell->showsSelection = isCanSelect;
        if (isClearBG) cell->contentView()->setBackgroundColor(Color::clear());
        if (auto data = getCustomData(row)) {
            if (data->isInput()) buildInputRow(*cell, *data, row);
            else buildDisplayRow(*cell, *data);
        }
    }
    // Set on every call, unlike the content colour, which is fixed when the cell is built.
    cell->setBackgroundColor(isClearBG ? Color::clear() : Color::white());
    return cell;
}

void CustomTableView::buildInputRow(SubtitleTableCell& cell, CustomTableData& data, int row)
{
    cell.showsSelection = false;
    float h = static_cast<float>(data.rowHeight), w = bounds().width(), x = static_cast<float>(data.imageWidth);
    // The field runs from the icon column to 7 points short of the right edge: width 320 and
    // imageWidth 15 give 298.
    auto field = std::make_shared<TextField>(Rect(x, 0, w - x - 7, h - 2));
    auto self = std::static_pointer_cast<CustomTableView>(shared_from_this());
    field->delegate = self;
    field->setBackgroundColor(Color::clear());
    // The tag is kFieldTagBase plus the row, so row 2 gets 30003.
    field->setTag(kFieldTagBase + row);
    field->placeholder = data.dataName;
    field->setFont(Font::systemFont(16));
    field->setSecureTextEntry(data.isInputPwd);
    field->returnKeyType = TextField::ReturnKeyType::Done;
    data.inputField = field;
    field->addTarget(ControlEvent::EditingChanged, [this](Control& sender) { textFieldDidChange(static_cast<TextField&>(sender)); },
                     Owner::of(self));
    if (!data.phoneAreaValue.empty()) field->setText(data.phoneAreaValue);
    if (data.isNumberInput) field->keyboardType = TextField::KeyboardType::NumberPad;
    // Next on any input row with a row after it; only the table's last row keeps Done.
    if (static_cast<int>(_dataArray.size()) > row + 1) field->returnKeyType = TextField::ReturnKeyType::Next;
    // The slot is the row's offset from the first input row, never below 0. An existing slot is
    // replaced, so a rebuilt row swaps in its new field; otherwise the field is appended.
    size_t slot = static_cast<size_t>(std::max(row - getBeginInputIndex(), 0));
    if (slot < inputArray.size()) inputArray[slot] = field;
    else inputArray.push_back(field);

    if (data.isGetCheckCode) {
        // The field gives up 80 points to the code button, which starts 2 points after it. The
        // spinner then sits 54 points into the button, centred in height (row height 50 gives y
        // 17).
        field->setFrame({x, 0, w - x - 7 - 80, h});
        btnCheck = CreateButton::iconButton(Rect(field->frame().maxX() + 2, 0, 80, h), Owner::of(self), [this](Control&) { phoneTouch(); },
                                            "", "", "", "", "验证码 >");
        btnCheck->titleLabel()->setFont(Font::systemFont(15));
        btnCheck->setTitleColor(Color::rgb(109, 169, 232), ControlState::Normal);
        btnCheck->setTitleColor(Color::rgb(227, 102, 10), ControlState::Highlighted);
        btnCheck->setTitleColor(Color::gray(0.5f), ControlState::Disabled);
        cell.contentView()->addSubview(btnCheck);
        _activityBindView = std::make_shared<ActivityIndicator>(ActivityIndicator::Style::Gray);
        _activityBindView->setFrame({btnCheck->frame().x() + 54, (h - 16) / 2, 16, 16});
        _activityBindView->setHidden(true);
        cell.contentView()->addSubview(_activityBindView);
    }
    cell.contentView()->addSubview(field);
}

void CustomTableView::buildDisplayRow(SubtitleTableCell& cell, CustomTableData& data)
{
    float h = static_cast<float>(data.rowHeight), w = bounds().width(), x = static_cast<float>(data.imageWidth);
    auto& content = *cell.contentView();

    // Web-image rows show a default header picture, rounded below, instead of loading
    // dataImageUrl.
    auto icon = ImageService::load(data.isWebImage ? "personal_default_header" : data.dataImageUrl);
    Size iconSize = icon ? icon->size() : Size{};
    // Centred in the imageWidth column and cut to whole points: column 60, a 30 by 30 icon and row
    // height 50 give 15, 10.
    imgIcon = std::make_shared<ImageView>(Rect(std::trunc((data.imageWidth - iconSize.width) / 2), std::trunc((h - iconSize.height) / 2),
                                               iconSize.width, iconSize.height));
    imgIcon->setImage(icon);
    if (data.isWebImage) {
        imgIcon->setCornerRadius(26);
        imgIcon->setClipsToBounds(true);
    }
    content.addSubview(imgIcon);

    // fontSize is cut to whole points for the name label, and the update label reuses it.
    int nameSize = static_cast<int>(fontSize);
    data.areaLabel = CreateLable::defaultLable(Rect(x, 0, 260, h), Color::black(), nameSize, data.dataName, false, TextAlignment::Left);
    if (data.nameColor) data.areaLabel->setTextColor(*data.nameColor);
    content.addSubview(data.areaLabel);
    // With a description, the name moves to the top half and both labels narrow to 190. rowHeight
    // 50 gives half 25, the name at y 3 and the description at y 19; an odd height such as 51 also
    // halves to 25.
    if (!data.dataDesc.empty()) {
        float half = static_cast<float>(data.rowHeight / 2);
        data.areaLabel->setFrame({x, 3, 190, half});
        data.descLabel = CreateLable::defaultLable(Rect(x, half - 6, 190, half), Color::gray(0.5f), static_cast<int>(data.descSize),
                                                   data.dataDesc, false, TextAlignment::Left);
        content.addSubview(data.descLabel);
    }

    auto accessoryAt = [&](const ImagePtr& image, float right) {
        Size size = image ? image->size() : Size{};
        auto view = std::make_shared<ImageView>(Rect(w - right - size.width, (h - size.height) / 2, size.width, size.height));
        view->setImage(image);
        content.addSubview(view);
    };
    // At most one accessory: a flag image wins, then the update label and spinner of a selectable
    // update row, then the table_flag picture on any other selectable row.
    if (data.flagImage) {
        accessoryAt(data.flagImage, 10);
    } else if (isCanSelect && data.isUpdate) {
        // These overwrite the view's handles, so startUpdate and stopUpdate act on the last update
        // row built.
        labUpdate = CreateLable::defaultLable(Rect(w - 112, 0, 100, h), Color::gray(0.33f), nameSize, "", false, TextAlignment::Right);
        content.addSubview(labUpdate);
        _activityView = std::make_shared<ActivityIndicator>(ActivityIndicator::Style::Gray);
        // Places the spinner 32 points from the right, centred: rowHeight 50 gives y 15.
        _activityView->setFrame({w - 32, static_cast<float>(data.rowHeight / 2 - 10), 20, 20});
        _activityView->setHidden(true);
        content.addSubview(_activityView);
    } else if (isCanSelect) {
        accessoryAt(ImageService::load("table_flag"), 15);
    }
}

void CustomTableView::didSelectRow(TableView&, IndexPath indexPath)
{
    Log::info("begin tableView cell selected.");
    // Taps go to the record's own delegate with its sourceObject, customTag and row, not to the
    // view's delegate.
    if (auto data = getCustomData(indexPath.item))
        if (auto d = data->customDelegate.lock()) d->onCellSelected(data->sourceObject, data->customTag, indexPath.item);
    Log::info("end tableView cell selected.");
}

void CustomTableView::textFieldDidBeginEditing(TextField& field)
{
    if (auto d = delegate.lock()) d->onTextFieldBeginEdit(field);
}

void CustomTableView::textFieldDidEndEditing(TextField& field)
{
    if (auto d = delegate.lock()) d->onTextFieldEndEdit(field);
}

void CustomTableView::textFieldDidChange(TextField& field)
{
    if (auto d = delegate.lock()) d->onInputTextChanged(field);
}

bool CustomTableView::textFieldShouldReturn(TextField& field)
{
    auto found = std::find_if(inputArray.begin(), inputArray.end(), [&](const auto& f) { return f.get() == &field; });
    // Only fields in inputArray take part; any other field returns true untouched.
    if (found == inputArray.end()) return true;
    // With a field in the next slot, focus moves there and false is returned. On the last slot, or
    // when the next slot is empty, the pad closes and true is returned.
    if (found + 1 != inputArray.end() && *(found + 1)) {
        (*(found + 1))->becomeFirstResponder();
        return false;
    }
    field.resignFirstResponder();
    return true;
}
