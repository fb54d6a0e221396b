#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class PickerView;

class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponents(PickerView&) { return 1; }
    virtual int numberOfRows(PickerView&, int component) = 0;
};

class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;
    virtual std::string titleForRow(PickerView&, int row, int component) { return {}; }
    virtual void didSelectRow(PickerView&, int row, int component) {}
};

// A wheel of rows per component; the row under the middle band is the selected one. Dragging turns
// the wheel by whole rows.
class PickerView : public View {
public:
    static constexpr float kRowHeight = 36;
    explicit PickerView(Rect frame = {});

    std::weak_ptr<PickerViewDataSource> dataSource;
    std::weak_ptr<PickerViewDelegate> delegate;
    bool showsSelectionIndicator = false;

    void reloadAllComponents();
    int numberOfRows(int component) const;
    // -1 when the component has no rows.
    int selectedRowInComponent(int component) const;
    void selectRow(int row, int component, bool animated);

    void touchesBegan(const TouchSet& touches, const Event& event) override;
    void touchesMoved(const TouchSet& touches, const Event& event) override;
    void layoutSubviews() override;

private:
    std::vector<int> rows_, selected_;
    float dragStartY_ = 0;
    int dragStartRow_ = 0;
};

}  // namespace platform
