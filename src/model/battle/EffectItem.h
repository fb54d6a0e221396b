#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/GameBase.h"

class EffectTaget;

// An opaque colour of a number text, 0 to 255 per channel.
struct EffectColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const EffectColor&) const = default;
};

// One effect the screen plays, or a group of them (`isArray`): a picture by `effectType`, a number
// text, a sound, and the model object whose pending HP change a number item carries.
class EffectItem : public GameBase {
    VORLITH_CLASS(EffectItem, GameBase)

    static constexpr EffectColor damageColor{255, 45, 45};
    static constexpr EffectColor healColor{166, 255, 50};

    bool isArray = false;
    bool isOrder = false;
    bool isCrtical = false;
    bool isSendNumberNotify = false;
    bool isPlayFullBlood = false;
    bool isContinue = false;
    int32_t customEffectId = 0;
    int32_t playCount = 0;
    int32_t effectType = 0;
    float delay = 0;
    int32_t soundType = 0;
    int32_t attackIndex = 0;
    std::shared_ptr<EffectTaget> taget;
    std::shared_ptr<EffectTaget> source;
    std::vector<std::shared_ptr<EffectItem>> itemArray;
    std::string numberString;
    std::weak_ptr<EffectItem> superItem;  // the owning group; the group owns its items
    std::weak_ptr<Vorlith> sourceObject;
    EffectColor textColor;
    std::string imgName;

    void init() override;
};
