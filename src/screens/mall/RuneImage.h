#pragma once

#include "platform/ui/Image.h"

#include <cstdint>

// The picture of a rune kind, "rune_%d" of the image service.
platform::ImagePtr runeImage(int32_t runeId);
