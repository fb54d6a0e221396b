#pragma once

#include "platform/ui/Button.h"

#include <optional>
#include <string>

// A button that shrinks a little while a finger is on it. A factory-made title is an outlined
// label with the tag kTitleTag, read and written through setButtonText/getButtonText.
class PopButton : public platform::Button {
public:
    static constexpr int kTitleTag = 100200;

    explicit PopButton(platform::Rect frame = {}) : Button(frame) {}

    void touchesBegan(const platform::TouchSet& touches, const platform::Event& event) override;
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;
    void touchesCancelled(const platform::TouchSet& touches, const platform::Event& event) override;

    void setButtonText(const std::string& text);
    std::optional<std::string> getButtonText();

private:
    void springBack();

    platform::AffineTransform _originalTransform;
};
