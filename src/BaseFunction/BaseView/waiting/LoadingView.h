#pragma once

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/ImageView.h"

#include <memory>
#include <string>

// The launch picture over the whole screen with a spinner, shown while the game starts.
class LoadingView : public platform::View {
public:
    static constexpr int kImageTag = 10001;

    static std::shared_ptr<LoadingView> init();
    LoadingView();

    void initUI();
    void SetUIModeImage();
    // Frame sequences that can run over the picture.
    void initAnimalView();
    void initSignView();

private:
    void addFrames(platform::Rect frame, const std::string& format, double seconds);
};
