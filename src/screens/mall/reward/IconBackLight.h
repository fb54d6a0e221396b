#pragma once

#include "platform/ui/ImageView.h"

#include <cstdint>
#include <memory>

class MonsterCard;

// The rarity-coloured light behind a revealed treasure card: fades in, then pulses and turns.
class IconBackLight : public platform::ImageView {
public:
    using platform::ImageView::ImageView;

    static std::shared_ptr<IconBackLight> initWithRarity(int32_t rarity);
    static std::shared_ptr<IconBackLight> initWithCard(const std::shared_ptr<MonsterCard>& card);

    // Starts the light; owners call it again when the application becomes active, since the
    // background drops running animations.
    void shine();
};
