/*
 * Builds an 80-high, screen-wide banner whose content view holds, from right to left, the digit
 * pictures, a plus and a title. PlayCombo adds the banner to the given view, runs the shared combo
 * animation and removes the banner from its completion. Values above 9 use the critical animation
 * with a −30 offset instead of −20.
 */
#include "screens/battle/effects/ComboView.h"

#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"

#include <cmath>
#include <string>

using platform::Rect;

namespace {
std::shared_ptr<platform::ImageView> picture(const std::string& name, float x, float y, platform::Size size)
{
    auto view = std::make_shared<platform::ImageView>(Rect(x, y, size.width, size.height));
    view->setImage(ImageService::load(name));
    return view;
}

platform::Size comboPartSize(const std::string& name)
{
    auto image = ImageService::load(name);
    return image ? image->size() : platform::Size{};
}
}  // namespace

void ComboView::PlayCombo(const std::shared_ptr<platform::View>& view, int32_t value, int32_t attackPercent, int32_t top)
{
    // No banner is shown for a null view, a value under 2 or an attackPercent under 1.
    if (!view || value < 2 || attackPercent < 1)
        return;
    auto banner = initWithValue(value, top);
    view->addSubview(banner);
    const bool critical = value > 9;
    AnimationHelper::animateCombo(banner, critical, critical ? -30.f : -20.f, [banner](bool) { banner->removeFromSuperview(); });
}

std::shared_ptr<ComboView> ComboView::initWithValue(int32_t value, int32_t top)
{
    auto banner = std::make_shared<ComboView>(Rect(0, static_cast<float>(top), platform::Screen::size().width, 80));
    banner->value = value;
    banner->initUI();
    return banner;
}

void ComboView::initUI()
{
    BaseView::initUI();
    const float width = bounds().width(), height = 80;
    contentView = std::make_shared<platform::View>(Rect(0, 0, width, height));
    addSubview(contentView);
    const auto digitSize = comboPartSize("combo_0");
    const float w = std::trunc(digitSize.width), h = std::trunc(digitSize.height);
    // Negative values are drawn as 0.
    const std::string digits = std::to_string(std::max(0, value));
    // Digits run right to left from the right edge; each earlier digit moves left by w − 23, so
    // with w 30 they start 7 points apart.
    float x = width - w;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (it != digits.rbegin())
            x = x + 23 - w;
        contentView->addSubview(picture(std::string("combo_") + *it, x, std::trunc((height - h) / 2), {w, h}));
    }
    const auto plus = comboPartSize("combo_add");
    // The plus overlaps the leftmost digit by 8 points and sits 8 lower than centred.
    const float plusX = x - plus.width + 8;
    contentView->addSubview(picture("combo_add", plusX, (height - plus.height) / 2 + 8, plus));
    const auto title = comboPartSize("combo_title");
    const float titleX = std::trunc(plusX) - title.width;
    contentView->addSubview(picture("combo_title", titleX, (height - title.height) / 2, title));
    // The group spans titleX to the right edge, so moving it left by half of titleX centres it:
    // with titleX 200 it ends up from 100 to width − 100.
    contentView->setFrame(Rect(-std::trunc(titleX / 2), 0, width, height));
}
