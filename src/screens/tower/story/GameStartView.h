#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"

#include <memory>

class UIStrokeLabel;
namespace platform {
class Label;
}

// The overlay that covers the game at every launch: the title artwork, a pulsing start prompt and
// the version. A tap anywhere closes it under the curtain; its closing starts the rest of the launch.
class GameStartView : public PopViewBase {
public:
    static constexpr int kSettingViewTag = 120001;

    static std::shared_ptr<GameStartView> init() { return PopViewBase::create<GameStartView>(); }

    void initParam() override;
    void setSetttingShow(bool show);
    void animateAdorn();
    void doViewShow() override;
    void doViewDisappear() override;
    void closeWithAnimal() override;

    const std::shared_ptr<UIStrokeLabel>& startPrompt() const { return _labName; }
    const std::shared_ptr<platform::Label>& versionLabel() const { return _labVersion; }

    using PopViewBase::PopViewBase;

private:
    std::shared_ptr<UIStrokeLabel> _labName;
    std::shared_ptr<platform::Label> _labVersion;
};
