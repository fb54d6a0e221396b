/*
 * Loads a rune's picture by id; for example, 7 gives "rune_7".
 */
#include "screens/mall/RuneImage.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/foundation/Format.h"

platform::ImagePtr runeImage(int32_t runeId)
{
    return ImageService::load(platform::format("rune_%d", {runeId}));
}
