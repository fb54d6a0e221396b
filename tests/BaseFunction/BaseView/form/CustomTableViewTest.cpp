/*
 * Builds CustomTableView forms from rows of CustomTableData and checks how input rows become text
 * fields and how the return key moves focus. It also checks how values and empty-field messages
 * are read back, and how special rows look and behave. Row data objects are shared with the form,
 * which stores the labels it builds back into them, so tests inspect the rows they passed in.
 * Delegates record events as strings or tuples, so order and arguments can be compared in one
 * check.
 */
#include "BaseFunction/BaseView/form/CustomTableView.h"
#include "support/ui/HeadlessAppTest.h"

using namespace platform;

namespace {

// Turns each form callback into a string that carries the field's text or tag.
struct FormEvents : CustomTableViewDelegate {
    std::vector<std::string> events;
    void onInputTextChanged(TextField& field) override { events.push_back("changed " + field.text()); }
    void onGetCheckCode() override { events.push_back("code"); }
    void onTextFieldBeginEdit(TextField& field) override { events.push_back("begin " + std::to_string(field.tag())); }
    void onTextFieldEndEdit(TextField& field) override { events.push_back("end " + std::to_string(field.tag())); }
};

// Keeps the source, tag and row index of each selection the form reports.
struct RowTaps : customTableDelegate {
    std::vector<std::tuple<std::shared_ptr<void>, int, int>> taps;
    void onCellSelected(const std::shared_ptr<void>& source, int tag, int index) override { taps.emplace_back(source, tag, index); }
};

class CustomTableViewTest : public HeadlessAppTest {
protected:

    // A plain 50-point row with a 40-point image column; the description doubles as the second
    // line of text.
    static std::shared_ptr<CustomTableData> displayRow(const std::string& name, const std::string& desc = "")
    {
        auto row = CustomTableData::convertAccInfo();
        row->rowHeight = 50;
        row->imageWidth = 40;
        row->dataName = name;
        row->dataDesc = desc;
        return row;
    }
    // An input row keeps its placeholder in dataName and its empty-field message in dataDesc,
    // which checkEmptyString returns.
    static std::shared_ptr<CustomTableData> inputRow(const std::string& placeholder, const std::string& emptyMessage)
    {
        auto row = displayRow(placeholder, emptyMessage);
        row->customType = CustomTableData::kInputType;
        return row;
    }
    // Lays out the window at once, so cells and fields exist before the test reads them.
    std::shared_ptr<CustomTableView> show(std::vector<std::shared_ptr<CustomTableData>> rows, Rect frame = {0, 0, 320, 300},
                                          bool canSelect = true)
    {
        auto form = CustomTableView::initWithData(frame, std::move(rows), canSelect, 16);
        app->window().addSubview(form);
        app->window().layoutIfNeeded();
        return form;
    }

};

TEST_F(CustomTableViewTest, InputRowsAreWalkedInOrderByTheReturnKey)
{
    auto events = std::make_shared<FormEvents>();
    auto form = show({displayRow("Account"), inputRow("name", "Enter a name"), inputRow("mail", "Enter a mail"),
                      inputRow("code", "Enter the code")});
    form->delegate = events;
    // Row 0 is display-only, so input starts at row 1 and inputArray holds only the three input
    // fields.
    EXPECT_EQ(form->getBeginInputIndex(), 1);
    ASSERT_EQ(form->inputArray.size(), 3u);
    using Key = TextField::ReturnKeyType;
    // Every field but the last offers Next, and the last offers Done.
    EXPECT_EQ(form->inputArray[0]->returnKeyType, Key::Next);
    EXPECT_EQ(form->inputArray[1]->returnKeyType, Key::Next);
    EXPECT_EQ(form->inputArray[2]->returnKeyType, Key::Done);
    // Tags follow the row: rows 1, 2 and 3 get 30002, 30003 and 30004.
    EXPECT_EQ(form->inputArray[0]->tag(), 30002);
    // The field starts after the 40-point image column, leaves 7 points on the right, and is 48
    // high in a 50-point row.
    EXPECT_EQ(form->inputArray[0]->frame(), Rect(40, 0, 320 - 40 - 7, 48));

    // Return ends editing in one field and begins the next. On the last field it only ends
    // editing, so the log alternates end and begin.
    ASSERT_TRUE(form->inputArray[0]->becomeFirstResponder());
    app->type("Rook");
    app->pressReturn();
    EXPECT_TRUE(form->inputArray[1]->isEditing());
    app->pressReturn();
    app->pressReturn();
    EXPECT_FALSE(form->inputArray[2]->isEditing());
    EXPECT_EQ(events->events, (std::vector<std::string>{"begin 30002", "changed Rook",
                                                        "end 30002", "begin 30003", "end 30003", "begin 30004", "end 30004"}));
    // getRowValue takes a row index across all rows; a display row and a row past the end both
    // give nullopt.
    EXPECT_EQ(form->getRowValue(1), "Rook");
    EXPECT_EQ(form->getRowValue(0), std::nullopt);
    EXPECT_EQ(form->getRowValue(9), std::nullopt);
}

TEST_F(CustomTableViewTest, CheckEmptyStringNamesTheFirstEmptyField)
{
    auto form = show({displayRow("Account"), inputRow("name", "Enter a name"), inputRow("mail", "Enter a mail"),
                      inputRow("code", "Enter the code")});
    // setText on display row 0 is ignored. The scan goes in row order and returns the message of
    // the first input still empty, here row 2.
    form->setText(1, "Rook");
    form->setText(3, "1234");
    form->setText(0, "ignored");
    EXPECT_EQ(form->checkEmptyString(), "Enter a mail");
    form->setText(2, "rook@example.org");
    EXPECT_EQ(form->checkEmptyString(), std::nullopt);
}

TEST_F(CustomTableViewTest, PhoneAreaRowAnswersItsStoredValue)
{
    // A phone-area row shows phoneAreaValue, and getRowValue keeps answering that stored value
    // rather than what was put into the field.
    auto area = inputRow("area", "Enter the area");
    area->isPhoneArea = true;
    area->phoneAreaValue = "+86";
    auto form = show({area});
    EXPECT_EQ(form->inputArray[0]->text(), "+86");
    form->setText(0, "+1");
    EXPECT_EQ(form->getRowValue(0), "+86");
}

TEST_F(CustomTableViewTest, VerificationCodeRowHasItsButtonAndBusySpinner)
{
    auto events = std::make_shared<FormEvents>();
    auto code = inputRow("phone", "Enter the phone");
    code->isGetCheckCode = true;
    auto form = show({code});
    form->delegate = events;
    // The 80-point button takes its width from the field, which here is the full 50 high. The
    // button sits 2 points right of where the field ends: 320 - 7 - 80 + 2 = 235.
    EXPECT_EQ(form->inputArray[0]->frame(), Rect(40, 0, 320 - 40 - 7 - 80, 50));
    ASSERT_TRUE(form->btnCheck);
    EXPECT_EQ(form->btnCheck->frame(), Rect(320 - 7 - 80 + 2, 0, 80, 50));
    EXPECT_EQ(form->btnCheck->currentTitle(), "验证码 >");
    app->tap(form->btnCheck->convertPointToView(form->btnCheck->bounds().center(), &app->window()));
    EXPECT_EQ(events->events, std::vector<std::string>{"code"});

    // The bound state hides the button and shows a spinning indicator beside it in the same
    // superview; unbinding swaps them back.
    form->setBindState(true);
    EXPECT_TRUE(form->btnCheck->isHidden());
    ActivityIndicator* spinner = nullptr;
    for (auto& view : form->btnCheck->superview()->subviews())
        if (auto* found = dynamic_cast<ActivityIndicator*>(view.get())) spinner = found;
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->isAnimatingSpinner());
    EXPECT_FALSE(spinner->isHidden());
    form->setBindState(false);
    EXPECT_FALSE(form->btnCheck->isHidden());
    EXPECT_TRUE(spinner->isHidden());
}

TEST_F(CustomTableViewTest, NarrowFormsHaveARoundedGreyBorder)
{
    // A 300-wide form gets a 1-point grey border with 4-point corners, while the 320-wide one has
    // no border and does not scroll.
    auto narrow = show({displayRow("a")}, Rect(10, 0, 300, 100));
    EXPECT_EQ(narrow->tableView()->borderWidth(), 1);
    EXPECT_EQ(narrow->tableView()->cornerRadius(), 4);
    EXPECT_EQ(narrow->tableView()->borderColor(), Color::rgb(221, 221, 221));
    auto full = show({displayRow("a")});
    EXPECT_EQ(full->tableView()->borderWidth(), 0);
    EXPECT_FALSE(full->tableView()->isScrollEnabled());
}

TEST_F(CustomTableViewTest, DisplayRowsShowNameDescriptionAndKeepTheirFirstLook)
{
    auto plain = displayRow("Sound");
    auto described = displayRow("Music", "On");
    auto form = show({plain, described});
    ASSERT_TRUE(plain->areaLabel && described->areaLabel && described->descLabel);
    // A name-only row puts one label over the full 50-point height. A row with a description
    // splits into two 25-high labels at y 3 and y 19, both 190 wide.
    EXPECT_EQ(plain->areaLabel->frame(), Rect(40, 0, 260, 50));
    EXPECT_EQ(described->areaLabel->frame(), Rect(40, 3, 190, 25));
    EXPECT_EQ(described->descLabel->frame(), Rect(40, 19, 190, 25));
    EXPECT_FALSE(plain->descLabel);

    // Changing the data after the build and then reloading leaves the label as it was first built.
    plain->dataName = "Changed";
    form->tableView()->reloadData();
    app->window().layoutIfNeeded();
    EXPECT_EQ(plain->areaLabel->text(), "Sound") << "a row's cell is built once";
}

TEST_F(CustomTableViewTest, TappingARowTellsItsOwnDelegateWhateverCanSelectSays)
{
    auto taps = std::make_shared<RowTaps>();
    auto first = displayRow("Sound");
    auto second = displayRow("Music");
    auto source = std::make_shared<int>(7);
    second->sourceObject = source;
    second->customTag = 3;
    second->customDelegate = taps;
    auto form = show({first, second}, {0, 0, 320, 300}, false);
    // Rows are 50 high, so y 75 is row 1 and y 25 is row 0. canSelect is false, yet the tap still
    // reaches row 1's own delegate with its source, tag and index.
    app->tap({160, 75});
    app->tap({160, 25});  // a row without a delegate does nothing
    ASSERT_EQ(taps->taps.size(), 1u);
    EXPECT_EQ(taps->taps[0], std::make_tuple(std::shared_ptr<void>(source), 3, 1));
    EXPECT_TRUE(loggedContains("begin tableView cell selected."));
}

}  // namespace
