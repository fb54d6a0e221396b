/*
 * Declares the search bar and its delegate. Whether the Cancel button shows is kept only as its
 * hidden flag, so showsCancelButton reads that flag back. Each callback is a single std::function,
 * so assigning one replaces any earlier listener. The delegate is held weakly and gets the text
 * after every typed change and every setText that changes it.
 */
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class SearchBar;

class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;
    virtual void searchBarTextDidChange(SearchBar&, const std::string& searchText) {}
};

// A search field on a tinted bar, with a Cancel button while a search runs.
class SearchBar : public View {
public:
    explicit SearchBar(Rect frame = {});

    const std::string& text() const { return field_->text(); }
    void setText(const std::string& text);
    void setPlaceholder(const std::string& placeholder) { field_->placeholder = placeholder; }
    const std::string& placeholder() const { return field_->placeholder; }
    std::optional<std::string> prompt;
    std::weak_ptr<SearchBarDelegate> delegate;
    void setShowsCancelButton(bool shows);
    bool showsCancelButton() const { return !cancel_->isHidden(); }
    const std::shared_ptr<TextField>& textField() const { return field_; }
    const std::shared_ptr<Button>& cancelButton() const { return cancel_; }

    // What a search display listens to.
    std::function<void()> onBeginEditing, onCancel;

    void layoutSubviews() override;

private:
    // Created in the constructor and owned here, so the accessors never return null.
    std::shared_ptr<TextField> field_;
    std::shared_ptr<Button> cancel_;
};

}  // namespace platform
