/*
 * Label factories that differ only in how they choose a font. Each then hands the new label to
 * style, which clears the background and applies text, colour, font and alignment. defaultLable
 * and CreateEngLable give identical results, CreateSimpleLable and CreateStrokeLable take their
 * font from UiEdition, and only CreateStrokeLable adds an outline.
 */
#include "BaseFunction/BaseView/label/CreateLable.h"

#include "BaseFunction/BaseView/label/UiEdition.h"

using platform::Font;

namespace {
// The plain labels' odd rule: the bold face unless isBold.
Font plainFont(int size, bool isBold)
{
    if (UiEdition::isEnVersion()) return Font(UiEdition::kEnglishFont, size);
    return Font(isBold ? UiEdition::kTrebuchet : UiEdition::kTrebuchetBold, size);
}
}  // namespace

void CreateLable::style(platform::Label& label, Color textColor, const Font& font, const std::string& text, TextAlignment alignment)
{
    label.setBackgroundColor(Color::clear());
    label.setText(text);
    label.setTextColor(textColor);
    label.setFont(font);
    label.setTextAlignment(alignment);
}

std::shared_ptr<platform::Label> CreateLable::defaultLable(Rect frame, Color textColor, int textSize, const std::string& text,
                                                           bool isBold, TextAlignment testAlignment)
{
    auto label = std::make_shared<platform::Label>(frame);
    // The same size reaches both branches of plainFont; only the face changes with the edition and
    // isBold.
    style(*label, textColor, plainFont(textSize, isBold), text, testAlignment);
    return label;
}

std::shared_ptr<platform::Label> CreateLable::CreateEngLable(Rect frame, Color textColor, int textSize, const std::string& text,
                                                             bool isBold, TextAlignment testAlignment)
{
    // Forwards every argument, so its font follows the same edition and isBold rule as
    // defaultLable.
    return defaultLable(frame, textColor, textSize, text, isBold, testAlignment);
}

std::shared_ptr<platform::Label> CreateLable::CreateSimpleLable(Rect frame, Color textColor, int textSize, const std::string& text,
                                                                bool, TextAlignment testAlignment)
{
    auto label = std::make_shared<platform::Label>(frame);
    Font font = UiEdition::font(textSize);
    style(*label, textColor, font, text, testAlignment);
    return label;
}

std::shared_ptr<UIStrokeLabel> CreateLable::CreateStrokeLable(Rect frame, Color textColor, int textSize, Color strokeColor,
                                                              double strokeSize, const std::string& text, bool isBold,
                                                              TextAlignment testAlignment)
{
    auto label = std::make_shared<UIStrokeLabel>(frame);
    label->setStrokeColor(strokeColor, strokeSize);
    // textSize is passed twice; the face follows isBold the ordinary way round, unlike plainFont.
    Font font = UiEdition::font(textSize, textSize, isBold ? UiEdition::kTrebuchetBold : UiEdition::kTrebuchet);
    style(*label, textColor, font, text, testAlignment);
    return label;
}
