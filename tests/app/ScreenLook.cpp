#include "ScreenLook.h"

#include "LetterPixels.h"

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/foundation/TypeName.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "screens/lab/monster/MonsterIconView.h"
#include "screens/lab/monster/RecipeIconView.h"
#include "screens/mall/reward/RaffleIconView.h"

#include <algorithm>
#include <cmath>
#include <sstream>

using platform::Rect;

namespace {

// Pixels that change by less than this when a view is taken away are its soft edges, not its drawing.
constexpr int kLetterChange = 24;
// Fewer changed pixels than this: nothing of the view can be seen.
constexpr size_t kSeenPixels = 12;
// How far (points) outlines and shadows reach out of a label's bounds.
constexpr float kOutlineReach = 3;
// The ellipsis that ends a text cut short.
constexpr std::string_view kEllipsis = "\u2026";
// A picture the control lies wholly on, or one this many times larger than the control, is the
// ground the control stands on (a card, a panel, a backdrop), also where the control reaches over its edge.
constexpr float kGroundArea = 4;
// A control may lie partly past the window's edge (a close button in a corner, tabs standing on the
// bottom edge), but at least this share of it must be on the screen for a player to find it.
constexpr float kOnScreenShare = 0.5f;
// Beyond any window: the clip of views that lie in no clipping view.
constexpr float kEverywhere = 1e5f;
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

// A label drawn on a button: its title.
bool isButtonTitle(const platform::View& label)
{
    for (auto* up = label.superview(); up; up = up->superview())
        if (dynamic_cast<const platform::Button*>(up)) return true;
    return false;
}

// A colour far from the given one, to draw letters in when telling their fill apart.
platform::Color probeColour(const platform::Color& colour)
{
    const uint8_t rgba[4] = {uint8_t(colour.r * 255), uint8_t(colour.g * 255), uint8_t(colour.b * 255), 255};
    return LetterPixels::luminance(rgba) > 0.3 ? platform::Color::black() : platform::Color::white();
}

std::string figure(double value)
{
    std::ostringstream out;
    out << std::round(value * 100) / 100;
    return out.str();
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

bool ScreenLook::isCard(const platform::View& view)
{
    return dynamic_cast<const RaffleIconView*>(&view) || dynamic_cast<const MonsterIconView*>(&view) ||
           dynamic_cast<const RecipeIconView*>(&view);
}

void ScreenLook::collect(platform::View& view, Rect clip, Rect clippedBy)
{
    if (!isShown(view)) return;
    Rect inWindow = view.convertRectToView(view.bounds(), &window_);
    // What of the view the clipping views it lies in let through, wherever that lies on the window.
    const Rect drawn = inWindow.intersection(clippedBy);
    const Rect onScreen = drawn.intersection(window_.bounds());
    const bool offScreen = !drawn.isEmpty() && onScreen.width() * onScreen.height() < kOnScreenShare * drawn.width() * drawn.height();
    Rect visible = inWindow.intersection(clip);
    shown_.push_back({&view, visible, offScreen});
    const bool clips = view.clipsToBounds();
    // What a scroll view holds beyond its frame is reached by scrolling, not off the screen.
    const bool scrolls = dynamic_cast<platform::ScrollView*>(&view) != nullptr;
    for (const auto& child : view.subviews()) collect(*child, clips ? visible : clip, clips || scrolls ? drawn : clippedBy);
}

platform::ImagePtr ScreenLook::renderWithout(const std::vector<platform::View*>& views)
{
    // Hidden, not made transparent: a running fade draws its own opacity whatever the view's is set
    // to. The base class's setter, so that no view starts or stops anything of its own.
    std::vector<bool> hidden;
    for (auto* view : views) {
        hidden.push_back(view->isHidden());
        view->platform::View::setHidden(true);
    }
    auto drawn = renderer_.render(window_, scale_);
    for (size_t index = 0; index < views.size(); ++index) views[index]->platform::View::setHidden(hidden[index]);
    return drawn;
}

void ScreenLook::checkLetters(size_t index)
{
    auto& label = static_cast<platform::Label&>(*shown_[index].view);
    const Rect area = shown_[index].visible.insetBy(-kOutlineReach, -kOutlineReach);
    auto behind = renderWithout({&label});
    const platform::Color colour = label.textColor();
    label.setTextColor(probeColour(colour));
    auto recoloured = renderer_.render(window_, scale_);
    label.setTextColor(colour);
    const LetterPixels letters(*drawn_, *behind, *recoloured,
                               {int(std::floor(area.minX() * scale_)), int(std::floor(area.minY() * scale_)),
                                int(std::ceil(area.maxX() * scale_)), int(std::ceil(area.maxY() * scale_))});
    if (letters.fillPixels() < kSeenPixels) return;  // nothing of it is seen (covered, clipped away)

    const double framed = letters.framedContrast(kOutlinedFillContrast, int(std::ceil(kOutlineReach * scale_)));
    const double typical = letters.typicalFillContrast();
    // A title's outline in a colour of its own, about as light as its button, draws no edge: it is
    // read as the letters' colour (orange letters on a gold button), so fill and outline together
    // must stand out from the button.
    const bool colouredTitle = isButtonTitle(label) && letters.outlined() && letters.outlineInItsOwnColour() &&
                               letters.typicalOutlineContrast() < kOutlineEdgeContrast;
    const double strokes = colouredTitle ? letters.strokeContrast() : kMinimumContrast;
    if (framed < kMinimumContrast || typical < kTypicalFillContrast || strokes < kMinimumContrast)
        problems_.push_back(describe(label) + " has a contrast of " + figure(std::min({framed, typical, strokes})) +
                            ":1 against what is behind it");
    // A text that is only an ellipsis (someone still to speak) is whole.
    if (label.isTruncated() || (label.text().ends_with(kEllipsis) && label.text().size() > kEllipsis.size()))
        problems_.push_back(describe(label) + " is cut to fit " + rectText(label.bounds()));
    // Over an uneven ground, the letters may lie over a picture that is not their plate.
    if (letters.groundEdges() >= kPictureEdges) checkPicturesUnder(index, letters);
}

void ScreenLook::checkPicturesUnder(size_t labelIndex, const LetterPixels& letters)
{
    auto& label = *shown_[labelIndex].view;
    const auto box = letters.letters();
    const Rect boxRect{box.x0 / scale_, box.y0 / scale_, (box.x1 - box.x0) / scale_, (box.y1 - box.y0) / scale_};
    for (size_t index = 0; index < labelIndex; ++index) {
        auto picture = dynamic_cast<platform::ImageView*>(shown_[index].view);
        const Rect& place = shown_[index].visible;
        if (!picture || !picture->image() || place.intersection(boxRect).isEmpty()) continue;
        const auto under = letters.differingFromGround(*renderWithout({&label, picture}));
        if (under.size() < kSeenPixels) continue;
        const bool holdsLetters = place.intersection(boxRect).width() >= boxRect.width() - 0.5f &&
                                  place.intersection(boxRect).height() >= boxRect.height() - 0.5f;
        const double edges = letters.groundEdges(under);
        if (holdsLetters && edges < kPictureEdges) continue;  // its plate
        // Outlined letters are the game's look for texts laid on scenery, rims and the icons they count;
        // what they are lost over is the dense drawing of a figure (a creature, a character) they cross.
        const bool figure = edges >= kFigureEdges && std::min(place.width(), place.height()) >= kFigureSize &&
                            letters.heightSpanned(under) >= kFigureCrossed;
        if (letters.outlined() && !figure) continue;
        problems_.push_back(describe(label) + " lies over " + describe(*picture) + " (" + std::to_string(under.size()) +
                            " pixels of it under the letters)");
    }
}

void ScreenLook::checkCard(platform::View& card)
{
    std::vector<platform::View*> parts;
    for (const auto& [view, visible, offScreen] : shown_)
        if (view->isDescendantOf(&card) && !visible.isEmpty() &&
            ((dynamic_cast<platform::ImageView*>(view) && static_cast<platform::ImageView*>(view)->image()) ||
             (dynamic_cast<platform::Label*>(view) && !textOf(*view).empty())))
            parts.push_back(view);
    if (parts.empty() || !dynamic_cast<platform::ImageView*>(parts.front())) return;
    // The back-most picture is the card's face, which its frame is drawn round.
    const Rect frame = parts.front()->convertRectToView(parts.front()->bounds(), &window_);
    for (size_t index = 1; index < parts.size(); ++index) {
        auto without = renderWithout({parts[index]});
        size_t outside = 0;
        for (int y = 0; y < drawn_->pixelHeight(); ++y)
            for (int x = 0; x < drawn_->pixelWidth(); ++x) {
                const platform::Point point{(float(x) + 0.5f) / scale_, (float(y) + 0.5f) / scale_};
                if (!frame.contains(point) && LetterPixels::change(drawn_->pixelAt(x, y), without->pixelAt(x, y)) >= kLetterChange) ++outside;
            }
        if (outside >= kSeenPixels)
            problems_.push_back(describe(*parts[index]) + " reaches out of the frame of " + describe(card) + " (" + std::to_string(outside) +
                                " pixels outside)");
    }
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
    auto uncovered = renderWithout({&control});
    auto without = renderWithout({&control, &item});
    auto differs = [](const uint8_t* a, const uint8_t* b) { return LetterPixels::change(a, b) >= kLetterChange; };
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
    // Under a popup the screens lie behind its veil: what is read is the front-most popup and what is
    // drawn over it (a banner).
    collect(window_, window_.bounds(), window_.bounds().insetBy(-kEverywhere, -kEverywhere));
    size_t front = shown_.size();
    for (size_t index = 0; index < shown_.size(); ++index)
        if (dynamic_cast<PopViewBase*>(shown_[index].view)) front = index;
    // In drawing order, what follows the popup is its own content or drawn over it.
    if (front < shown_.size()) shown_.erase(shown_.begin(), shown_.begin() + std::ptrdiff_t(front));
    drawn_ = renderer_.render(window_, scale_);
    checkCovered();
    for (size_t index = 0; index < shown_.size(); ++index) {
        auto* view = shown_[index].view;
        const Rect& visible = shown_[index].visible;
        checkControls(*view);
        if (shown_[index].offScreen && takesTaps(*view)) problems_.push_back(describe(*view) + " lies mostly off the screen");
        if (isCard(*view)) checkCard(*view);
        if (visible.width() <= 0 || visible.height() <= 0) continue;
        if (auto label = dynamic_cast<platform::Label*>(view); label && !label->text().empty()) {
            checkLetters(index);
        } else if (auto picture = dynamic_cast<platform::ImageView*>(view)) {
            const bool drawsNothing = !picture->image() && picture->animationImages.empty() &&
                                      picture->backgroundColor().a <= 0 && picture->subviews().empty();
            if (drawsNothing) problems_.push_back(describe(*picture) + " shows no picture");
        }
    }
    return problems_;
}
