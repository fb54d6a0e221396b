#include "ScreenLook.h"

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/foundation/TypeName.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>
#include <sstream>

using platform::Rect;

namespace {

// Pixels that change by less than this when a label is taken away are its soft edges, not letters.
constexpr int kLetterChange = 24;
// Letters that change fewer pixels than kLetterChange but this many by kFaintChange are drawn too
// faint to read (a light text on a light plate), not hidden.
constexpr int kFaintChange = 6;
constexpr size_t kFaintPixels = 40;
// Fewer changed pixels than this: nothing of the label can be seen.
constexpr size_t kSeenPixels = 12;
// The share of letter pixels that must reach the contrast (the strokes' cores, not their rims).
constexpr double kLetterShare = 0.2;
// A picture the control lies wholly on, or one this many times larger than the control, is the
// ground the control stands on (a card, a panel, a backdrop), also where the control reaches over its edge.
constexpr float kGroundArea = 4;
// Controls whose frames share less than this (square points) only touch.
constexpr float kOverlapArea = 1;

bool isShown(const platform::View& view) { return !view.isHidden() && view.alpha() >= 0.01f; }

bool takesTaps(const platform::View& view)
{
    auto control = dynamic_cast<const platform::Control*>(&view);
    if (!control || !control->isEnabled()) return false;
    for (auto* up = &view; up; up = up->superview())
        if (!up->isUserInteractionEnabled() || !isShown(*up)) return false;
    return true;
}

double channel(uint8_t value)
{
    double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const uint8_t* rgba)
{
    return 0.2126 * channel(rgba[0]) + 0.7152 * channel(rgba[1]) + 0.0722 * channel(rgba[2]);
}

std::string rectText(const Rect& r)
{
    std::ostringstream out;
    out << "(" << r.x() << ", " << r.y() << " " << r.width() << "x" << r.height() << ")";
    return out.str();
}

}  // namespace

ScreenLook::ScreenLook(platform::Window& window)
    : window_(window), scale_(window.scale()),
      renderer_(int(std::lround(window.bounds().width() * window.scale())), int(std::lround(window.bounds().height() * window.scale())))
{
}

std::string ScreenLook::textOf(const platform::View& view)
{
    if (auto label = dynamic_cast<const platform::Label*>(&view)) return label->text();
    if (auto button = dynamic_cast<const platform::Button*>(&view)) return button->currentTitle().value_or("");
    return {};
}

std::string ScreenLook::describe(const platform::View& view)
{
    std::ostringstream out;
    out << platform::typeName(typeid(view));
    if (auto text = textOf(view); !text.empty()) out << " '" << text << "'";
    if (view.tag() != 0) out << " (tag " << view.tag() << ")";
    if (view.window()) out << " at " << rectText(view.convertRectToView(view.bounds(), view.window()));
    return out.str();
}

double ScreenLook::contrast(const uint8_t* a, const uint8_t* b)
{
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void ScreenLook::collect(platform::View& view, Rect clip)
{
    if (!isShown(view)) return;
    Rect inWindow = view.convertRectToView(view.bounds(), &window_);
    Rect visible = inWindow.intersection(clip);
    shown_.push_back({&view, visible});
    Rect inner = view.clipsToBounds() ? visible : clip;
    for (const auto& child : view.subviews()) collect(*child, inner);
}

double ScreenLook::letterContrast(platform::Label& label, const Rect& visible)
{
    const float alpha = label.alpha();
    label.setAlpha(0);
    auto behind = renderer_.render(window_, scale_);
    label.setAlpha(alpha);
    const int x0 = std::max(0, int(std::floor(visible.minX() * scale_)));
    const int y0 = std::max(0, int(std::floor(visible.minY() * scale_)));
    const int x1 = std::min(drawn_->pixelWidth(), int(std::ceil(visible.maxX() * scale_)));
    const int y1 = std::min(drawn_->pixelHeight(), int(std::ceil(visible.maxY() * scale_)));
    std::vector<double> contrasts, faint;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* with = drawn_->pixelAt(x, y);
            const uint8_t* without = behind->pixelAt(x, y);
            int change = 0;
            for (int c = 0; c < 3; ++c) change = std::max(change, std::abs(int(with[c]) - int(without[c])));
            if (change >= kLetterChange) contrasts.push_back(contrast(with, without));
            else if (change >= kFaintChange) faint.push_back(contrast(with, without));
        }
    // Letters that barely differ from what is behind them are there but cannot be read.
    if (contrasts.size() < kSeenPixels) contrasts = faint.size() >= kFaintPixels ? faint : std::vector<double>{};
    if (contrasts.size() < kSeenPixels) return 0;
    auto share = contrasts.begin() + std::ptrdiff_t(double(contrasts.size()) * (1 - kLetterShare));
    std::nth_element(contrasts.begin(), share, contrasts.end());
    return *share;
}

void ScreenLook::checkControls(const platform::View& parent)
{
    std::vector<const platform::View*> controls;
    for (const auto& child : parent.subviews())
        if (takesTaps(*child)) controls.push_back(child.get());
    for (size_t a = 0; a < controls.size(); ++a)
        for (size_t b = a + 1; b < controls.size(); ++b) {
            Rect shared = controls[a]->frame().intersection(controls[b]->frame());
            if (shared.width() <= 0 || shared.height() <= 0 || shared.width() * shared.height() < kOverlapArea) continue;
            std::ostringstream out;
            out << describe(*controls[a]) << " overlaps " << describe(*controls[b]) << " by " << shared.width() << "x"
                << shared.height() << " points";
            problems_.push_back(out.str());
        }
}

size_t ScreenLook::coveredPixels(platform::View& item, platform::View& control, const Rect& area)
{
    const float controlAlpha = control.alpha();
    control.setAlpha(0);
    auto uncovered = renderer_.render(window_, scale_);
    const float itemAlpha = item.alpha();
    item.setAlpha(0);
    auto without = renderer_.render(window_, scale_);
    item.setAlpha(itemAlpha);
    control.setAlpha(controlAlpha);
    auto differs = [](const uint8_t* a, const uint8_t* b) {
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a[c]) - int(b[c])) >= kLetterChange) return true;
        return false;
    };
    const int x0 = std::max(0, int(std::floor(area.minX() * scale_)));
    const int y0 = std::max(0, int(std::floor(area.minY() * scale_)));
    const int x1 = std::min(drawn_->pixelWidth(), int(std::ceil(area.maxX() * scale_)));
    const int y1 = std::min(drawn_->pixelHeight(), int(std::ceil(area.maxY() * scale_)));
    size_t covered = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (differs(uncovered->pixelAt(x, y), without->pixelAt(x, y)) && differs(drawn_->pixelAt(x, y), uncovered->pixelAt(x, y)))
                ++covered;
    return covered;
}

void ScreenLook::checkCovered()
{
    // shown_ is in drawing order: a view is drawn over every view listed before it that is not its ancestor.
    for (size_t c = 0; c < shown_.size(); ++c) {
        auto& control = *shown_[c].view;
        if (!takesTaps(control) || shown_[c].visible.isEmpty()) continue;
        for (size_t i = 0; i < c; ++i) {
            auto& item = *shown_[i].view;
            const bool text = !textOf(item).empty() && dynamic_cast<platform::Label*>(&item);
            auto picture = dynamic_cast<platform::ImageView*>(&item);
            if ((!text && !(picture && picture->image())) || control.isDescendantOf(&item)) continue;
            const Rect area = shown_[i].visible.intersection(shown_[c].visible);
            const Rect& place = shown_[c].visible;
            const Rect& itemPlace = shown_[i].visible;
            const bool ground = (area.width() >= place.width() - 0.5f && area.height() >= place.height() - 0.5f) ||
                                itemPlace.width() * itemPlace.height() >= kGroundArea * place.width() * place.height();
            // A picture wholly inside the control is its content, which the control's rim frames.
            const bool framed = picture && area.width() >= itemPlace.width() - 0.5f && area.height() >= itemPlace.height() - 0.5f;
            if (area.isEmpty() || ground || framed) continue;
            const size_t covered = coveredPixels(item, control, area);
            if (covered < kSeenPixels) continue;
            std::ostringstream out;
            out << describe(item) << " lies under " << describe(control) << " (" << covered << " pixels hidden)";
            problems_.push_back(out.str());
        }
    }
}

std::vector<std::string> ScreenLook::problems()
{
    window_.layoutIfNeeded();
    shown_.clear();
    problems_.clear();
    // Under a popup the screens lie behind its veil: what is read is the front-most popup.
    PopViewBase* front = nullptr;
    collect(window_, window_.bounds());
    for (const auto& shown : shown_)
        if (auto popup = dynamic_cast<PopViewBase*>(shown.view)) front = popup;
    if (front)
        shown_.erase(std::remove_if(shown_.begin(), shown_.end(),
                                    [front](const Shown& s) { return s.view != front && !s.view->isDescendantOf(front); }),
                     shown_.end());
    drawn_ = renderer_.render(window_, scale_);
    checkCovered();
    for (const auto& [view, visible] : shown_) {
        checkControls(*view);
        if (visible.width() <= 0 || visible.height() <= 0) continue;
        if (auto label = dynamic_cast<platform::Label*>(view); label && !label->text().empty()) {
            const double figure = letterContrast(*label, visible);
            if (figure == 0) continue;  // nothing of it is seen
            std::ostringstream out;
            if (figure < kMinimumContrast) {
                out << describe(*label) << " has a contrast of " << std::round(figure * 100) / 100 << ":1 against what is behind it";
                problems_.push_back(out.str());
            }
            if (label->isTruncated()) problems_.push_back(describe(*label) + " is cut to fit " + rectText(label->bounds()));
        } else if (auto picture = dynamic_cast<platform::ImageView*>(view)) {
            const bool drawsNothing = !picture->image() && picture->animationImages.empty() &&
                                      picture->backgroundColor().a <= 0 && picture->subviews().empty();
            if (drawsNothing) problems_.push_back(describe(*picture) + " shows no picture");
        }
    }
    return problems_;
}
