#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"

#include <cstdint>
#include <memory>
#include <string>

// Small shared pieces of screen furniture: the title plate under the top bar and the element plate
// with its energy icon (types 1 to 5 the element energies, 6 the crystal).
class UIElementFactory {
public:
    static std::shared_ptr<platform::View> createTitleView(const std::string& title);
    // The title plate scaled to a height.
    static std::shared_ptr<platform::View> createMsgTitleView(const std::string& title, int32_t height);
    static std::shared_ptr<platform::ImageView> createPowerElementView(int32_t type);

    static platform::Color titleColor() { return platform::Color::rgb(239, 214, 201); }

private:
    static void addTitleLabel(platform::View& view, platform::Rect frame, const std::string& title, const platform::Font& font);
};
