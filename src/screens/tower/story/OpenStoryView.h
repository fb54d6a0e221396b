#pragma once

#include "platform/ui/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OpenStoryDelegate;
class UIVAlignmentLabel;
namespace platform {
class ImageView;
}

// The opening story of the first launch: five scenes and sentences in two groups on a 320 x 480
// stage centred on the screen. It runs by itself, takes no taps and tells its delegate at the end.
class OpenStoryView : public platform::View {
public:
    static constexpr int kSceneCount = 5;

    static std::shared_ptr<OpenStoryView> initWithFrame(platform::Rect frame) { return std::make_shared<OpenStoryView>(frame); }

    void setup();
    void start();
    void setupSence1();
    void setupSence2();
    void animateSence(int index);
    void switchSentence(int index, std::function<void()> completion);
    void performCompletion(const std::function<void()>& completion);
    void performDelegate();
    // The story keeps every touch to itself.
    void touchesBegan(const platform::TouchSet&, const platform::Event&) override {}
    void touchesEnded(const platform::TouchSet&, const platform::Event&) override {}

    std::shared_ptr<OpenStoryDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<OpenStoryDelegate>& delegate) { _delegate = delegate; }
    const std::shared_ptr<UIVAlignmentLabel>& sentenceLabel() const { return _lblSentence; }
    const std::vector<std::shared_ptr<platform::ImageView>>& sceneImages() const { return _senceImages; }
    const std::shared_ptr<platform::View>& stage() const { return _root; }

    using platform::View::View;

private:
    std::shared_ptr<platform::View> makeStage();
    void addScene(const char* name, platform::Point origin, float shift);
    void addSentenceLabel(platform::Rect frame);
    std::shared_ptr<OpenStoryView> self() { return std::static_pointer_cast<OpenStoryView>(shared_from_this()); }

    std::shared_ptr<platform::View> _root;
    std::vector<std::shared_ptr<platform::ImageView>> _senceImages;
    std::vector<std::string> _sentences;
    std::shared_ptr<UIVAlignmentLabel> _lblSentence;
    std::weak_ptr<OpenStoryDelegate> _delegate;
};
