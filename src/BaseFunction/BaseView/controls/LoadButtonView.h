/*
 * Declares a refresh control and the delegate that hears its taps. The view must be built through
 * initWithImage, which sets the optional title and then calls initUI on the shared_ptr-held
 * object. Delegate and title are public, so the owner attaches the delegate after building the
 * view.
 */
#pragma once

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"

#include <memory>
#include <optional>
#include <string>

class LoadButtonDelegate {
public:
    virtual ~LoadButtonDelegate() = default;
    // Called after the button has already turned into a spinner; the receiver later calls
    // endRefresh.
    virtual void onRefresh() {}
};

// A refresh button that turns into a spinner while its owner reloads.
class LoadButtonView : public platform::View {
public:
    static std::shared_ptr<LoadButtonView> initWithImage(platform::Rect frame, platform::ImagePtr normalImage,
                                                         platform::ImagePtr highlightedImage, const std::string& title);
    static std::shared_ptr<LoadButtonView> initWithImage(platform::Rect frame, platform::ImagePtr normalImage,
                                                         platform::ImagePtr highlightedImage);
    // Builds an empty view with no button or spinner until initUI runs.
    explicit LoadButtonView(platform::Rect frame) : platform::View(frame) {}

    void initUI(platform::Rect frame, const platform::ImagePtr& normalImage, const platform::ImagePtr& highlightedImage);
    void refreshClicked();
    void startRefresh();
    void endRefresh();

    std::shared_ptr<platform::Button> refreshButton;
    std::shared_ptr<platform::ActivityIndicator> activityView;
    std::weak_ptr<LoadButtonDelegate> delegate;
    // Present means a titled button sized by the frame; absent means a picture button sized by its
    // normal picture.
    std::optional<std::string> buttonTitle;
};
