#include "BaseFunction/BaseView/alert/ModalAlert.h"

#include "BaseFunction/BaseView/alert/ModalAlertDelegate.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"

#include <functional>

using namespace platform;

namespace {

// Shows the alert and waits in a nested run of the main loop until the delegate stops it (another
// stop() of the loop does not end the wait). Without a window nothing could answer: no wait then.
void runModal(AlertView& alert, ModalAlertDelegate& delegate, const std::function<void()>& whenShown = {})
{
    if (!alert.show()) {
        Log::warn("ModalAlert: no window to show the alert on; answering no");
        return;
    }
    if (whenShown) whenShown();
    while (!delegate.isAnswered()) delegate.currentLoop->run();
}

}  // namespace

size_t ModalAlert::ask(const std::string& question, const std::optional<std::string>& cancelTitle,
                       const std::vector<std::string>& buttons)
{
    auto delegate = ModalAlertDelegate::initWithRunLoop(RunLoop::main());
    auto alert = std::make_shared<AlertView>(question, "", delegate, cancelTitle);
    for (const auto& title : buttons) alert->addButtonWithTitle(title);
    runModal(*alert, *delegate);
    return delegate->index;
}

void ModalAlert::say(std::string_view format, std::initializer_list<FormatArg> args)
{
    ask(platform::format(format, args), std::string("Okay"), {});
}

bool ModalAlert::ask(std::string_view format, std::initializer_list<FormatArg> args)
{
    return ask(platform::format(format, args), std::nullopt, {"是", "否"}) == 0;
}

bool ModalAlert::alert(std::string_view format, std::initializer_list<FormatArg> args)
{
    return ask(platform::format(format, args), std::nullopt, {"好"}) == 0;
}

bool ModalAlert::confirm(std::string_view format, std::initializer_list<FormatArg> args)
{
    return ask(platform::format(format, args), std::string("Cancel"), {"OK"}) == 1;
}

std::optional<std::string> ModalAlert::textQueryWith(const std::string& question, const std::string& prompt,
                                                     const std::string& button1, const std::string& button2)
{
    auto delegate = ModalAlertDelegate::initWithRunLoop(RunLoop::main());
    // The line break leaves room for the field.
    auto alert = std::make_shared<AlertView>(question, "\n", delegate, button1, std::vector<std::string>{button2});
    auto field = std::make_shared<TextField>(Rect(0, 0, 260, 30));
    field->setBorderStyleRounded(true);
    field->setTag(ModalAlertDelegate::kTextFieldTag);
    field->placeholder = prompt;

    CallId move = 0;
    runModal(*alert, *delegate, [&] {
        // The alert lays itself out as it is shown, so its size is known here.
        Rect bounds = alert->bounds();
        field->setCenter({bounds.width() / 2, bounds.height() / 2 - 10});
        alert->addSubview(field);
        std::weak_ptr<AlertView> weakAlert = alert;
        move = RunLoop::main().after(700, [weakAlert] { ModalAlertDelegate::moveAlert(weakAlert.lock()); }, Owner::of(alert));
    });
    // An answer within 0.7 s leaves nothing to move.
    RunLoop::main().cancel(move);
    if (!delegate->isAnswered() || delegate->index == 0) return std::nullopt;
    return delegate->text;
}

std::optional<std::string> ModalAlert::askWithTextPrompt(const std::string& question, const std::string& prompt)
{
    return textQueryWith(question, prompt, "Cancel", "OK");
}
