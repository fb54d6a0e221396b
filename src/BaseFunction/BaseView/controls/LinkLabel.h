#pragma once

#include "platform/ui/Label.h"

#include <memory>

class LinkLabel;

class LinkLabelDelegate {
public:
    virtual ~LinkLabelDelegate() = default;
    virtual void myLabel(LinkLabel& label, int touchesWtihTag) {}
};

// A text that reads like a link: it turns red under the finger and tells its delegate when a touch
// lifts on it.
class LinkLabel : public platform::Label {
public:
    explicit LinkLabel(platform::Rect frame) : LinkLabel(frame, platform::Color::rgb(0, 0, 255)) {}
    LinkLabel(platform::Rect frame, platform::Color linkColor);

    void setColor() { setTextColor(linkTextColor); }

    void touchesBegan(const platform::TouchSet& touches, const platform::Event& event) override;
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;

    std::weak_ptr<LinkLabelDelegate> delegate;
    platform::Color linkTextColor;
    platform::Color highlightedTextColor = platform::Color::rgb(255, 0, 0);
};
