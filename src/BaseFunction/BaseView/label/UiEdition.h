#pragma once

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
};
