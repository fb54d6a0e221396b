#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TextField.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UITextViewWithPicker;

class UITextViewWithPickerDelegate {
public:
    virtual ~UITextViewWithPickerDelegate() = default;
    virtual void onFinishedWithData(const std::string& data, const std::optional<std::string>& value) {}
};

// A field whose text is chosen on a wheel: while it has the focus a wheel with a Done bar shows at
// the bottom of the screen in place of the keyboard; Done takes the wheel's row.
class UITextViewWithPicker : public platform::TextField,
                             public platform::TextFieldDelegate,
                             public platform::PickerViewDataSource,
                             public platform::PickerViewDelegate {
public:
    static std::shared_ptr<UITextViewWithPicker> initWithDataArray(std::vector<std::string> dataArray,
                                                                   std::vector<std::string> valueArray,
                                                                   const std::string& pickerViewTitle, platform::Rect textViewFrame);
    explicit UITextViewWithPicker(platform::Rect frame) : platform::TextField(frame) {}

    void doneButtonClicked();
    std::optional<std::string> getSelectedData() const;
    std::optional<std::string> getSelectedValue() const;
    void reassignWithDataArray(std::vector<std::string> dataArray, std::vector<std::string> valueArray);
    void setSelectRow(int row, bool isAnimal);

    bool textFieldShouldBeginEditing(platform::TextField&) override { return true; }
    // The text comes from the wheel only.
    bool shouldChangeCharacters(platform::TextField&, const std::string&) override { return false; }
    int numberOfRows(platform::PickerView&, int) override { return static_cast<int>(dataArray.size()); }
    std::string titleForRow(platform::PickerView&, int row, int) override;

    std::shared_ptr<platform::PickerView> picker;
    std::vector<std::string> dataArray;
    std::vector<std::string> valueArray;  // parallel to dataArray
    std::string title;
    std::shared_ptr<platform::View> toolbar;
    std::weak_ptr<UITextViewWithPickerDelegate> pickerDelegate;

    void layoutSubviews() override;

private:
    void build();
    void showInput(bool show);
    std::optional<std::string> entryAtSelection(const std::vector<std::string>& list) const;

    std::shared_ptr<platform::ImageView> rightView_;
};
