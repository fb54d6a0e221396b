#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

namespace platform {

class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
    virtual void textFieldDidBeginEditing(TextField&) {}
    virtual void textFieldDidEndEditing(TextField&) {}
    virtual bool textFieldShouldReturn(TextField&) { return true; }
    // Whether typed text may be added (replacement is what would be appended).
    virtual bool shouldChangeCharacters(TextField&, const std::string& replacement) { return true; }
};

// One line of editable text. A tap takes the keyboard focus; typed text arrives through the
// window (the SDL backend turns on text input while a field has the focus).
class TextField : public Control {
public:
    explicit TextField(Rect frame = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::string placeholder;
    void setFont(const Font& font);
    void setTextColor(const Color& color);
    void setTextAlignment(TextAlignment alignment);
    void setSecureTextEntry(bool secure);
    void setBorderStyleRounded(bool rounded);
    // What the keyboard offers: its return key's caption and its kind of keys.
    enum class ReturnKeyType { Default, Next, Done };
    enum class KeyboardType { Default, NumberPad, ASCIICapable };
    ReturnKeyType returnKeyType = ReturnKeyType::Default;
    KeyboardType keyboardType = KeyboardType::Default;
    std::weak_ptr<TextFieldDelegate> delegate;

    bool isEditing() const { return editing_; }
    bool becomeFirstResponder();
    void resignFirstResponder();

    bool canBecomeFirstResponder() const override { return isEnabled(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void returnKeyPressed() override;
    void resignedFirstResponder() override;
    void touchesEnded(const TouchSet& touches, const Event& event) override;
    void layoutSubviews() override;
    void drawContent(DrawContext& context) const override;

private:
    void refresh();
    std::string text_;
    bool secure_ = false;
    bool rounded_ = false;
    bool editing_ = false;
    Color textColor_ = Color::black();
    std::shared_ptr<Label> label_;
};

}  // namespace platform
