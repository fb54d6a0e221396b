#pragma once

#include "platform/foundation/RunLoop.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/TextField.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <string>

// Hears the tap on a modal alert: keeps the tapped index (and the text of the alert's field, if it
// has one) and ends the nested run the caller waits in.
class ModalAlertDelegate : public platform::AlertViewDelegate {
public:
    // The text field of a text query carries this tag.
    static constexpr int kTextFieldTag = 9999;
    // The index while no button was tapped.
    static constexpr size_t kNoAnswer = std::numeric_limits<size_t>::max();

    explicit ModalAlertDelegate(platform::RunLoop& runLoop) : currentLoop(&runLoop) {}
    static std::shared_ptr<ModalAlertDelegate> initWithRunLoop(platform::RunLoop& runLoop)
    {
        return std::make_shared<ModalAlertDelegate>(runLoop);
    }

    void alertViewClickedButtonAtIndex(platform::AlertView& alert, int buttonIndex) override;
    static bool isLandscape();
    // Lifts the alert above the keyboard and gives its field the keyboard.
    static void moveAlert(const std::shared_ptr<platform::AlertView>& alert);

    bool isAnswered() const { return index != kNoAnswer; }

    platform::RunLoop* currentLoop;
    std::string text;
    size_t index = kNoAnswer;
};
