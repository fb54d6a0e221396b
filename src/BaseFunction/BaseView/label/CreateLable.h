#pragma once

#include "BaseFunction/BaseView/label/UIStrokeLabel.h"

#include <memory>
#include <string>

// Makes the game's labels: a clear background, the frame, text colour, text and alignment, and the
// font of the edition and weight (the English edition uses "VAGRounded Lt" for every kind).
class CreateLable {
public:
    using Rect = platform::Rect;
    using Color = platform::Color;
    using TextAlignment = platform::TextAlignment;

    // Bold face when isBold is NO, the regular face when it is YES.
    static std::shared_ptr<platform::Label> defaultLable(Rect frame, Color textColor, int textSize, const std::string& text,
                                                         bool isBold, TextAlignment testAlignment);
    static std::shared_ptr<platform::Label> CreateEngLable(Rect frame, Color textColor, int textSize, const std::string& text,
                                                           bool isBold, TextAlignment testAlignment);
    // The system font one point smaller outside the English edition; isBold is not used.
    static std::shared_ptr<platform::Label> CreateSimpleLable(Rect frame, Color textColor, int textSize, const std::string& text,
                                                              bool isBold, TextAlignment testAlignment);
    // Outlined label; bold face when isBold is YES.
    static std::shared_ptr<UIStrokeLabel> CreateStrokeLable(Rect frame, Color textColor, int textSize, Color strokeColor,
                                                            double strokeSize, const std::string& text, bool isBold,
                                                            TextAlignment testAlignment);

private:
    static void style(platform::Label& label, Color textColor, const platform::Font& font, const std::string& text,
                      TextAlignment alignment);
};
