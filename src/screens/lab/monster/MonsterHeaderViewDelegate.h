#pragma once

#include "platform/ui/Image.h"

// Told when a head picture has been shown or its download failed; optional (empty by default).
class MonsterHeaderViewDelegate {
public:
    virtual ~MonsterHeaderViewDelegate() = default;
    virtual void onImageLoaded(bool success, const platform::ImagePtr& image) {}
};
