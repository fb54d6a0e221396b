/*
 * Reads the edition from the server settings on each call and picks a font from it: the English
 * face at the English size, otherwise the named face or the system font at the other size.
 */
#include "BaseFunction/BaseView/label/UiEdition.h"

#include "net/ServerSettings.h"

bool UiEdition::isEnVersion() { return ServerSettings::isEnVersion(); }

platform::Font UiEdition::font(float englishSize, float otherSize, const std::string& otherName)
{
    if (isEnVersion()) return platform::Font(kEnglishFont, englishSize);
    return platform::Font(otherName.empty() ? platform::Font::systemFontName() : otherName, otherSize);
}
