/*
 * A single-line editable field that shows its text through a child label, which refresh rewrites
 * after every change of text, colour or secure mode: the placeholder in light gray when the text
 * is empty, otherwise the text or one bullet per code point. Editing follows keyboard focus.
 * becomeFirstResponder asks the delegate, then the window, and only then sets editing_ and
 * notifies. Resigning goes through the window when there is one, and ends in
 * resignedFirstResponder. Typed text and backspace act only while editing and send EditingChanged.
 * drawContent adds an optional rounded background and a caret after the text.
 */
#include "platform/ui/TextField.h"

#include "platform/ui/DrawContext.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/Window.h"

namespace platform {

namespace {
// Horizontal inset of the label inside the field; the caret's x adds it too, so the caret lines up
// with the label's text.
constexpr float kPadding = 4;
}

TextField::TextField(Rect frame) : Control(frame)
{
    label_ = std::make_shared<Label>();
    label_->setFont(Font::systemFont(17));
    // Cutting the head keeps the end of a long text visible, which is where typing appends.
    label_->setLineBreakMode(LineBreakMode::TruncateHead);
    addSubview(label_);
    // placeholder is a plain field with no setter, so a later change to it shows only at the next
    // refresh (setText, setTextColor or setSecureTextEntry).
    refresh();
}

void TextField::setText(std::string text)
{
    text_ = std::move(text);
    refresh();
}

// The font goes straight to the label; the shown string is unchanged, so no refresh is needed.
void TextField::setFont(const Font& font) { label_->setFont(font); }

void TextField::setTextColor(const Color& color)
{
    textColor_ = color;
    refresh();
}

void TextField::setTextAlignment(TextAlignment alignment) { label_->setTextAlignment(alignment); }

void TextField::setSecureTextEntry(bool secure)
{
    secure_ = secure;
    refresh();
}

void TextField::setBorderStyleRounded(bool rounded)
{
    rounded_ = rounded;
    // Only drawContent reads rounded_, so a redraw is enough and the label is left alone.
    setNeedsDisplay();
}

void TextField::refresh()
{
    if (text_.empty() && !placeholder.empty()) {
        label_->setText(placeholder);
        label_->setTextColor(Color::gray(0.7f));
    } else {
        std::string shown = text_;
        if (secure_) {
            shown.clear();
            // Counting decoded code points, not bytes: "né" is 3 bytes but 2 code points, so it
            // shows 2 bullets.
            for (size_t n = decodeUtf8(text_).size(); n > 0; --n) shown += "\u2022";
        }
        label_->setText(shown);
        label_->setTextColor(textColor_);
    }
    setNeedsDisplay();
}

bool TextField::becomeFirstResponder()
{
    Window* window = this->window();
    // Without a window nothing can take the focus. A field that is already editing reports true
    // without asking the delegate again.
    if (!window || editing_) return editing_;
    if (auto d = delegate.lock(); d && !d->textFieldShouldBeginEditing(*this)) return false;
    // editing_ is set only after the window accepts, so a refused focus leaves the field and its
    // delegate untouched.
    if (!window->makeFirstResponder(std::static_pointer_cast<View>(shared_from_this()))) return false;
    editing_ = true;
    if (auto d = delegate.lock()) d->textFieldDidBeginEditing(*this);
    sendActions(ControlEvent::EditingDidBegin);
    setNeedsDisplay();
    return true;
}

void TextField::resignFirstResponder()
{
    // Without a window, the end-of-editing steps run here directly; with one, the window moves the
    // focus.
    if (Window* window = this->window()) window->resignFirstResponder(this);
    else resignedFirstResponder();
}

void TextField::resignedFirstResponder()
{
    // This guard makes ending idempotent, so a second call sends no second EditingDidEnd.
    if (!editing_) return;
    editing_ = false;
    if (auto d = delegate.lock()) d->textFieldDidEndEditing(*this);
    sendActions(ControlEvent::EditingDidEnd);
    setNeedsDisplay();
}

void TextField::insertText(const std::string& text)
{
    if (!editing_) return;
    // The delegate can veto the whole inserted string. Text only ever grows at its end, since
    // there is no cursor position.
    if (auto d = delegate.lock(); d && !d->shouldChangeCharacters(*this, text)) return;
    text_ += text;
    refresh();
    sendActions(ControlEvent::EditingChanged);
}

void TextField::deleteBackward()
{
    if (!editing_ || text_.empty()) return;
    // Working on code points removes a whole multibyte character: deleting from "né" leaves "n",
    // not a broken byte.
    auto cps = decodeUtf8(text_);
    cps.pop_back();
    text_ = encodeUtf8(cps);
    refresh();
    sendActions(ControlEvent::EditingChanged);
}

void TextField::returnKeyPressed()
{
    if (!editing_) return;
    auto d = delegate.lock();
    // Return only sends EditingDidEndOnExit; this method does not give up the focus itself.
    if (d && !d->textFieldShouldReturn(*this)) return;
    sendActions(ControlEvent::EditingDidEndOnExit);
}

void TextField::touchesEnded(const TouchSet& touches, const Event& event)
{
    // Captured before Control::touchesEnded runs, so the decision uses the state the touch had
    // while it was down. Only a touch that was tracked and lifted inside the field starts editing.
    bool wasTracking = isTracking();
    Control::touchesEnded(touches, event);
    if (wasTracking && pointInside(touches.front()->locationInView(this))) becomeFirstResponder();
}

void TextField::layoutSubviews() { label_->setFrame(bounds().insetBy(kPadding, 0)); }

void TextField::drawContent(DrawContext& context) const
{
    Rect b = presentationBounds();
    if (rounded_) {
        context.fillRoundedRect(b, 5, Color::white());
        context.strokeRoundedRect(b, 5, 1, Color::gray(0.75f));
    }
    if (!editing_) return;
    // The caret after the text.
    Rect textRect = label_->textRectForBounds(label_->bounds(), 1);
    // With empty text the caret sits at the text rect's left edge, which depends on the alignment;
    // otherwise it sits one point past the right edge. Example: text ending at 60 gives x = 4 + 60
    // + 1 = 65.
    float x = kPadding + (text_.empty() ? textRect.minX() : textRect.maxX()) + 1;
    float h = label_->font().lineHeight();
    // A 2-point-wide bar one line tall, centred vertically in the field.
    context.fillRect({x, b.midY() - h / 2, 2, h}, Color::rgb(0, 122, 255));
}

}  // namespace platform
