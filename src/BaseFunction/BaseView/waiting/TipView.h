#pragma once

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Label.h"

#include <memory>
#include <string>

// A toast: a short text in a dark rounded box whose bottom edge is at a given y; it goes away
// 2 s after it was last shown.
class TipView : public platform::View {
public:
    static std::shared_ptr<TipView> initWithTipInfo(const std::string& text, int topy);
    explicit TipView(int topy) : _topy(topy) {}

    void genFrame(const std::string& text);
    void showTipInfo(const std::string& text);
    void doClose() { removeFromSuperview(); }

    std::shared_ptr<platform::Label> labTitle, labBg;

private:
    void closeLater();

    int _topy;
    platform::CallId close_ = 0;
};
