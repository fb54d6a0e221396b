#pragma once

#include "screens/battle/effects/EffectImageBase.h"

#include <functional>
#include <memory>
#include <string>

class EffectItem;

// Chooses the frame effect's class from its key, and plays any key over a rectangle of any view.
class EffectImageFactory {
public:
    static std::shared_ptr<EffectImageBase> CreateEffectImage(const std::shared_ptr<EffectItem>& item, const std::string& imgKey,
                                                              const std::shared_ptr<platform::View>& superView);
    static void playEffectOnView(const std::shared_ptr<platform::View>& view, platform::Rect rect, const std::string& effectKey,
                                 std::function<void()> block = {});
};
