#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class AlertView;

class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;
    // A button was tapped; the alert goes away right after.
    virtual void alertViewClickedButtonAtIndex(AlertView& alert, int index) {}
};

// A box with a title, a message and buttons over a dim veil that takes every touch around it.
// The cancel button, when given, has index 0 and the others follow in the order added.
class AlertView : public View {
public:
    AlertView(std::string title, std::string message, std::weak_ptr<AlertViewDelegate> delegate,
              std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles = {});

    int addButtonWithTitle(const std::string& title);
    int numberOfButtons() const { return static_cast<int>(titles_.size()); }
    int cancelButtonIndex() const { return hasCancel_ ? 0 : -1; }
    std::string buttonTitleAtIndex(int index) const;
    // The button of an index once the alert is shown (nullptr before, or past the end).
    std::shared_ptr<Button> buttonAtIndex(int index) const;
    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    std::weak_ptr<AlertViewDelegate> delegate;

    // Lays the box out and puts it, centred, over the key window; false without a key window.
    bool show();
    bool isVisible() const { return superview() != nullptr; }
    // Takes the alert off the screen without telling the delegate.
    void dismiss();

private:
    void layOut();
    void clicked(int index);

    std::string title_, message_;
    bool hasCancel_;
    std::vector<std::string> titles_;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::weak_ptr<View> veil_;  // owned by the window while shown
};

}  // namespace platform
