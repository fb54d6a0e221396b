#pragma once

#include "platform/ui/Font.h"

#include <string>

// The edition the interface is built for: the English edition draws every text in "VAGRounded Lt",
// the other edition in "Trebuchet MS" (plain or bold) or the system font, and looks for English
// image variants. Fixed for a build; read each time a text or image is made.
class UiEdition {
public:
    static bool isEnVersion();

    static inline const std::string kEnglishFont = "VAGRounded Lt";
    static inline const std::string kTrebuchet = "Trebuchet MS";
    static inline const std::string kTrebuchetBold = "TrebuchetMS-Bold";

    // The title face of the edition's popup buttons and outlined titles.
    static const std::string& titleFontName() { return isEnVersion() ? kEnglishFont : kTrebuchet; }
    // A text's font: "VAGRounded Lt" at its size in the English edition, the other edition's face
    // (the system font unless named) at its own size.
    static platform::Font font(float englishSize, float otherSize, const std::string& otherName = {});
    // The system font of the other edition is one point smaller than the English face at the same size.
    static platform::Font font(float englishSize) { return font(englishSize, englishSize - 1); }
};
