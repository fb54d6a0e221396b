/*
 * Shows selectable rows per component, asking the data source for the counts and the delegate for
 * the titles. reloadAllComponents caches the counts and clamps the selections. layoutSubviews
 * rebuilds the labels around the middle band. Vertical drags move the selection of component 0.
 */
#include "platform/ui/PickerView.h"

#include <algorithm>
#include <cmath>

namespace platform {

PickerView::PickerView(Rect frame) : View(frame)
{
    setBackgroundColor(Color::white());
    setClipsToBounds(true);
}

void PickerView::reloadAllComponents()
{
    auto source = dataSource.lock();
    // Without a data source there are zero components. Negative counts become zero. Earlier
    // selections survive the resize and are clamped into the new row range.
    int components = source ? source->numberOfComponents(*this) : 0;
    rows_.assign(static_cast<size_t>(std::max(components, 0)), 0);
    selected_.resize(rows_.size(), 0);
    for (int c = 0; c < components; ++c) {
        rows_[static_cast<size_t>(c)] = std::max(source->numberOfRows(*this, c), 0);
        int& chosen = selected_[static_cast<size_t>(c)];
        chosen = rows_[static_cast<size_t>(c)] == 0 ? 0 : std::clamp(chosen, 0, rows_[static_cast<size_t>(c)] - 1);
    }
    setNeedsLayout();
}

int PickerView::numberOfRows(int component) const
{
    return component >= 0 && component < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(component)] : 0;
}

int PickerView::selectedRowInComponent(int component) const
{
    return numberOfRows(component) > 0 ? selected_[static_cast<size_t>(component)] : -1;
}

void PickerView::selectRow(int row, int component, bool)
{
    // Components that are out of range or empty are ignored. The delegate is not told of this
    // change.
    if (numberOfRows(component) == 0) return;
    selected_[static_cast<size_t>(component)] = std::clamp(row, 0, numberOfRows(component) - 1);
    setNeedsLayout();
}

void PickerView::touchesBegan(const TouchSet& touches, const Event&)
{
    if (touches.empty()) return;
    // Only the first touch is followed.
    dragStartY_ = touches.front()->locationInView(this).y;
    dragStartRow_ = std::max(selectedRowInComponent(0), 0);
}

void PickerView::touchesMoved(const TouchSet& touches, const Event&)
{
    if (touches.empty() || numberOfRows(0) == 0) return;
    float moved = touches.front()->locationInView(this).y - dragStartY_;
    // Only component 0 turns. Dragging down lowers the row: from row 5, a move of 80 points is 80
    // / 36 ≈ 2.2, which rounds to 2 and gives row 3, then the result is clamped to the row range.
    int row = std::clamp(dragStartRow_ - static_cast<int>(std::lround(moved / kRowHeight)), 0, numberOfRows(0) - 1);
    // The delegate hears only real changes.
    if (row == selected_[0]) return;
    selected_[0] = row;
    setNeedsLayout();
    if (auto d = delegate.lock()) d->didSelectRow(*this, row, 0);
}

void PickerView::layoutSubviews()
{
    // Removes views while iterating over a copy, because removing them changes subviews().
    for (auto& view : std::vector<std::shared_ptr<View>>(subviews())) view->removeFromSuperview();
    auto d = delegate.lock();
    int components = static_cast<int>(rows_.size());
    if (components == 0) return;
    float width = bounds().width() / static_cast<float>(components);
    // The top of the centred slot for the selected row: a view 216 high gives 90, and the row
    // after the selected one lands at 126.
    float middle = (bounds().height() - kRowHeight) / 2;
    if (showsSelectionIndicator) {
        auto band = std::make_shared<View>(Rect(0, middle, bounds().width(), kRowHeight));
        band->setBackgroundColor(Color::gray(0.9f));
        addSubview(band);
    }
    for (int c = 0; c < components; ++c) {
        for (int row = 0; row < rows_[static_cast<size_t>(c)]; ++row) {
            float y = middle + static_cast<float>(row - selected_[static_cast<size_t>(c)]) * kRowHeight;
            // Rows lying wholly outside the bounds get no label.
            if (y + kRowHeight < 0 || y > bounds().height()) continue;
            auto label = std::make_shared<Label>(Rect(c * width, y, width, kRowHeight));
            label->setTextAlignment(TextAlignment::Center);
            label->setText(d ? d->titleForRow(*this, row, c) : std::string());
            // Labels take no touches, so drags reach the picker.
            label->setUserInteractionEnabled(false);
            addSubview(label);
        }
    }
}

}  // namespace platform
