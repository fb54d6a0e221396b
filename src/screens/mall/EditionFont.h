#pragma once

#include "BaseFunction/BaseView/label/UiEdition.h"
#include "platform/ui/Font.h"

#include <string>

// The font of a mall or reward text: "VAGRounded Lt" at its size in the English edition, the
// other edition's face (the system font unless named) at its own size.
inline platform::Font editionFont(float englishSize, float otherSize, const std::string& otherName = {})
{
    if (UiEdition::isEnVersion()) return platform::Font(UiEdition::kEnglishFont, englishSize);
    return platform::Font(otherName.empty() ? platform::Font::systemFontName() : otherName, otherSize);
}
