#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <string>

// The game's loading box: a "loading" caption whose three dots appear one after another, a strip
// that sweeps for ever and an optional tip line. It animates from its creation until it is removed,
// and restarts the sweep when the game becomes active again or the view is shown again.
class WaitingView : public platform::View {
public:
    static std::shared_ptr<WaitingView> initWithFrame(platform::Rect frame);
    static std::shared_ptr<WaitingView> initWithFrame(platform::Rect frame, const std::string& tip);
    explicit WaitingView(platform::Rect frame) : platform::View(frame) {}

    // Builds the box; a subclass lays out its own and keeps the dots and the timer key.
    virtual void setupView(const std::optional<std::string>& tip);
    void startAnimation();
    void onResumeAnimation();
    void setHidden(bool hidden) override;
    void removeFromSuperview() override;

    const std::string& timerKey() const { return _timerKey; }
    std::shared_ptr<platform::ImageView> _dot1, _dot2, _dot3;
    std::shared_ptr<platform::ImageView> _progressImage;
    std::shared_ptr<platform::ImageView> backgroundImage;

protected:
    std::string _timerKey;

private:
    void showDots();

    int32_t _frame = 0;
};
