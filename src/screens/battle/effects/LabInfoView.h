#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "platform/ui/ImageView.h"

#include <memory>
#include <string>

// A speech bubble with a short text that swings in and out (round-limit messages, the "lab_info"
// effect).
class LabInfoView : public BaseView {
public:
    using BaseView::BaseView;

    static platform::Size getLabSize(const std::string& text);
    void stupWithInfo(const std::string& text);
    // Swings the bubble out and removes the view; nothing when the bubble was never built.
    void closeAnimal();

    std::shared_ptr<platform::ImageView> questBackgroundView;
    std::shared_ptr<UIVAlignmentLabel> lblSentence;

private:
    static platform::Font bubbleFont();
    static float bubbleHeight(const std::string& text, float width);
};
