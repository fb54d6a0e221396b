#pragma once

#include "platform/foundation/FormatArg.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Alerts that answer like a blocking call: each shows an alert and runs the main loop, nested,
// until one of its buttons is tapped; touches, timers and delayed calls go on meanwhile.
// An alert that cannot be shown (no window) is not waited for: it answers "no".
class ModalAlert {
public:
    // The tapped index: the cancel button, when given, is 0 and the others follow in order.
    // ModalAlertDelegate::kNoAnswer when the alert could not be shown.
    static size_t ask(const std::string& question, const std::optional<std::string>& cancelTitle,
                      const std::vector<std::string>& buttons);
    static void say(std::string_view format, std::initializer_list<platform::FormatArg> args = {});
    // "是" (yes) or "否" (no): YES for yes.
    static bool ask(std::string_view format, std::initializer_list<platform::FormatArg> args = {});
    // The single button "好" (OK): YES once tapped.
    static bool alert(std::string_view format, std::initializer_list<platform::FormatArg> args = {});
    // "Cancel" or "OK": YES for OK.
    static bool confirm(std::string_view format, std::initializer_list<platform::FormatArg> args = {});
    // A one-line text query: the typed text (possibly empty), or nothing when the first button was tapped.
    static std::optional<std::string> textQueryWith(const std::string& question, const std::string& prompt,
                                                    const std::string& button1, const std::string& button2);
    static std::optional<std::string> askWithTextPrompt(const std::string& question, const std::string& prompt);
};
