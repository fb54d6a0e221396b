/*
 * Makes a text field whose input is a picker wheel with a title bar and a Done button. On
 * EditingDidBegin both are added to the window; on EditingDidEnd they are removed. dataArray holds
 * the shown titles and valueArray holds the matching values at the same row index. Done reads both
 * at the selected row, reports them to the weakly held pickerDelegate, and writes the title into
 * the field. reassignWithDataArray swaps both lists and reloads the wheel.
 */
#include "BaseFunction/BaseView/controls/UITextViewWithPicker.h"

#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

using namespace platform;

std::shared_ptr<UITextViewWithPicker> UITextViewWithPicker::initWithDataArray(std::vector<std::string> dataArray,
                                                                              std::vector<std::string> valueArray,
                                                                              const std::string& pickerViewTitle, Rect textViewFrame)
{
    // build uses shared_from_this, so it may only run once make_shared owns the field.
    auto field = std::make_shared<UITextViewWithPicker>(textViewFrame);
    field->dataArray = std::move(dataArray);
    field->valueArray = std::move(valueArray);
    field->title = pickerViewTitle;
    field->build();
    return field;
}

void UITextViewWithPicker::build()
{
    auto self = std::static_pointer_cast<UITextViewWithPicker>(shared_from_this());
    Size screen = Screen::size();
    // The wheel is 216 points tall and pinned to the bottom of the screen.
    picker = std::make_shared<PickerView>(Rect(0, screen.height - 216, screen.width, 216));
    picker->showsSelectionIndicator = true;
    // The field itself feeds the wheel its rows and titles.
    picker->dataSource = self;
    picker->delegate = self;
    picker->reloadAllComponents();

    toolbar = std::make_shared<View>(Rect(0, 0, screen.width, 30));
    toolbar->setBackgroundColor(Color::gray(0.95f));
    auto done = std::make_shared<Button>(Rect(toolbar->bounds().width() - 60, 0, 60, 30));
    done->setTitle(std::string("Done"));
    done->setTitleColor(Color::rgb(0, 122, 255));
    done->addTarget(ControlEvent::TouchUpInside, [this](Control&) { doneButtonClicked(); }, Owner::of(self));
    toolbar->addSubview(done);
    auto caption = std::make_shared<Label>(Rect(10, 3, 260, toolbar->bounds().height() - 6));
    caption->setText(title);
    toolbar->addSubview(caption);

    rightView_ = std::make_shared<ImageView>(Image::named("images/common_input_text_flag_normal.png"));
    addSubview(rightView_);
    setBackgroundColor(Color::clear());
    // The field is its own text delegate as well.
    delegate = self;
    addTarget(ControlEvent::EditingDidBegin, [this](Control&) { showInput(true); }, Owner::of(self));
    addTarget(ControlEvent::EditingDidEnd, [this](Control&) { showInput(false); }, Owner::of(self));
    // Shows the first title at the start; an empty list leaves the text as it is.
    if (!dataArray.empty()) setText(dataArray.front());
}

void UITextViewWithPicker::layoutSubviews()
{
    TextField::layoutSubviews();
    if (!rightView_) return;
    Size size = rightView_->image() ? rightView_->image()->size() : Size{};
    // Right-aligns the flag picture and centres it vertically: for 200×30 bounds and a 12×8
    // picture, its frame is (188, 11, 12, 8).
    rightView_->setFrame({bounds().width() - size.width, (bounds().height() - size.height) / 2, size.width, size.height});
}

void UITextViewWithPicker::showInput(bool show)
{
    Window* host = window();
    // Hiding, or showing without a window, removes both views; removing them when they are not
    // added is harmless.
    if (!show || !host) {
        picker->removeFromSuperview();
        toolbar->removeFromSuperview();
        return;
    }
    // The wheel stands where the keyboard would, its bar right above it.
    Rect wheel = picker->frame();
    // The bar's bottom edge meets the wheel's top: on a 568-high screen the wheel starts at 352,
    // so the bar starts at 322.
    toolbar->setFrame({0, wheel.y() - toolbar->bounds().height(), toolbar->bounds().width(), toolbar->bounds().height()});
    host->addSubview(picker);
    host->addSubview(toolbar);
}

std::string UITextViewWithPicker::titleForRow(PickerView&, int row, int)
{
    // An out-of-range row shows an empty title.
    return row >= 0 && row < static_cast<int>(dataArray.size()) ? dataArray[static_cast<size_t>(row)] : std::string();
}

void UITextViewWithPicker::doneButtonClicked()
{
    resignFirstResponder();
    auto data = getSelectedData();
    // With no selectable row, the delegate is not told and the text is not changed.
    if (!data) return;  // nothing to choose from
    // The value may be empty when valueArray is shorter than dataArray at this row.
    if (auto d = pickerDelegate.lock()) d->onFinishedWithData(*data, getSelectedValue());
    setText(*data);
}

std::optional<std::string> UITextViewWithPicker::entryAtSelection(const std::vector<std::string>& list) const
{
    // No picker counts as no selection.
    int row = picker ? picker->selectedRowInComponent(0) : -1;
    if (row < 0 || row >= static_cast<int>(list.size())) return std::nullopt;
    return list[static_cast<size_t>(row)];
}

std::optional<std::string> UITextViewWithPicker::getSelectedData() const { return entryAtSelection(dataArray); }

std::optional<std::string> UITextViewWithPicker::getSelectedValue() const { return entryAtSelection(valueArray); }

void UITextViewWithPicker::reassignWithDataArray(std::vector<std::string> data, std::vector<std::string> values)
{
    dataArray = std::move(data);
    valueArray = std::move(values);
    // Only reloads the wheel; the field's text and the selected row are left as they were.
    picker->reloadAllComponents();
}

// Selects the row in the only column, 0; the text changes only when Done is pressed.
void UITextViewWithPicker::setSelectRow(int row, bool isAnimal) { picker->selectRow(row, 0, isAnimal); }
