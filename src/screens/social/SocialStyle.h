#pragma once

#include "BaseFunction/BaseView/label/UiEdition.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

#include "platform/foundation/Owner.h"
#include "platform/ui/Control.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class CollectionView;
class CollectionViewDataSource;
class CollectionViewDelegate;
class CollectionReusableView;
class ImageView;
class Label;
class View;
}  // namespace platform
class BHHead;
class HeadImageView;
class PopButton;

// What the account, friends and settings screens share in look: the edition's fonts, localized
// texts, package images, the click sound and the few views that recur on every page.
class SocialStyle {
public:
    // The red-brown outline of the delete buttons' titles.
    static platform::Color deleteStroke() { return platform::Color::rgb(188, 37, 16); }
    static std::string text(const std::string& key);
    static platform::ImagePtr image(const std::string& name);
    static void playSound(int sound);
    static void playClick() { playSound(4); }
    // A message with a single confirming button, its text looked up by key.
    static void showSure(const std::string& key);
    // The parts of a comma-separated server text, empty parts included.
    static std::vector<std::string> splitComma(const std::string& text);

    // The brown line of text that fills an empty page: (0, 81), the given width, 45 high.
    static std::shared_ptr<platform::Label> pageMessage(float width, const std::string& text);
    // An image view at its own size with its top-left corner at the point.
    static std::shared_ptr<platform::ImageView> imageAt(const std::string& name, platform::Point origin);
    // The "dot_line" separator centred horizontally in the width at y.
    static std::shared_ptr<platform::ImageView> separator(float width, float y);
    // A rounded head with its border on top, added to the parent.
    static std::shared_ptr<HeadImageView> addHead(platform::View& parent, platform::Rect frame, const std::shared_ptr<BHHead>& head);
    // A plain label with a clear background.
    static std::shared_ptr<platform::Label> label(platform::Rect frame, platform::Color color, const platform::Font& font);
    // A list of rows without line spacing or scroll indicators, whose rows the owner serves.
    template <class Owner>
    static std::shared_ptr<platform::CollectionView> listView(platform::Rect frame, platform::Size rowSize, const std::string& identifier,
                                                              std::function<std::shared_ptr<platform::CollectionReusableView>()> makeRow,
                                                              const std::shared_ptr<Owner>& owner)
    {
        return listView(frame, rowSize, identifier, std::move(makeRow), owner, owner);
    }
    static std::shared_ptr<platform::CollectionView> listView(platform::Rect frame, platform::Size rowSize, const std::string& identifier,
                                                              std::function<std::shared_ptr<platform::CollectionReusableView>()> makeRow,
                                                              const std::shared_ptr<platform::CollectionViewDataSource>& dataSource,
                                                              const std::shared_ptr<platform::CollectionViewDelegate>& delegate);
    // Shows a mark growing in: from alpha 0 at 1.2 times its size to its own look in 0.4 s.
    static void popIn(const std::shared_ptr<platform::View>& view);
    // A popup button drawn from its own pair of backgrounds, sized by them, with an outlined title.
    static std::shared_ptr<PopButton> stripButton(platform::Point origin, platform::Owner target, platform::Control::Action action,
                                                  const std::string& title, const std::string& background,
                                                  const std::string& highlightedBackground, platform::Color stroke);
    // Restyles the outlined title of a popup button.
    static void styleTitle(PopButton& button, const platform::Font& font, std::optional<platform::Color> stroke = std::nullopt);
    // The title of a popup button ("" when it has none).
    static std::string titleOf(PopButton& button);
};
