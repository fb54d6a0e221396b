#pragma once

#include "platform/ui/EmitterView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <memory>

// The bubble shield over an enemy: a slowly turning shield that dents under hits and bursts into
// stars when it breaks.
class HolyShieldView : public platform::View {
public:
    static std::shared_ptr<HolyShieldView> initWithMonsterImage(const platform::ImagePtr& image);
    using platform::View::View;

    void buildView();
    void animateShield();
    void beginSuffer();
    void endSuffer();
    void reset();
    void breakShield();
    void explosion();
    void removeFromSuperview() override;

    platform::ImagePtr monsterImage;
    std::shared_ptr<platform::ImageView> shieldView;
    std::shared_ptr<platform::EmitterView> emitterLayer;

private:
    void scaleShield(float scale, double duration);
};
