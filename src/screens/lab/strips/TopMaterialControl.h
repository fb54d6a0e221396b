#pragma once

#include "platform/ui/View.h"

#include <memory>

// The strip of the player's crystals, five element energies and dust (or soul) across the top of a
// full-screen popup; its counters follow the player's changes.
class TopMaterialControl : public platform::View {
public:
    TopMaterialControl(platform::Rect frame, bool isSoul) : platform::View(frame), isSoul(isSoul) {}
    static std::shared_ptr<TopMaterialControl> initWithFrame(platform::Rect frame);
    static std::shared_ptr<TopMaterialControl> initWithSoul(platform::Rect frame);

    const bool isSoul;

private:
    void buildView();
};
