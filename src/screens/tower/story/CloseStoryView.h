#pragma once

#include "platform/ui/TextLayout.h"
#include "platform/ui/View.h"

#include <memory>

class CloseStoryDelegate;
namespace platform {
class ImageView;
class Label;
}

// The closing story and the credits after the last floor of the last tower. Queued popups wait
// while it shows; once the credits have appeared a tap closes it.
class CloseStoryView : public platform::View {
public:
    static std::shared_ptr<CloseStoryView> initWithFrame(platform::Rect frame) { return std::make_shared<CloseStoryView>(frame); }

    void setup();
    void start();
    void animateSence();
    void touchesBegan(const platform::TouchSet&, const platform::Event&) override {}
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;
    void removeFromSuperview() override;

    bool canClose() const { return _canClose; }
    std::shared_ptr<CloseStoryDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<CloseStoryDelegate>& delegate) { _delegate = delegate; }

    using platform::View::View;

private:
    std::shared_ptr<platform::Label> storyLabel(platform::Rect frame, const char* key, platform::TextAlignment alignment, int lines);

    std::shared_ptr<platform::View> _root;
    std::shared_ptr<platform::ImageView> _sc;
    std::shared_ptr<platform::Label> _lblSentence;
    std::shared_ptr<platform::Label> _lblDesc;
    std::shared_ptr<platform::Label> _lblThanks;
    bool _canClose = false;
    bool _holdsQueue = false;
    std::weak_ptr<CloseStoryDelegate> _delegate;
};
