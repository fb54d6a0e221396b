#pragma once

#include "platform/ui/Label.h"

#include <functional>

namespace platform {

// A label for a small mark-up: <a href="...">links</a>, <font color="#rrggbb">colour</font>,
// <br> line breaks and the entities &lt; &gt; &amp; &quot;; other tags are dropped. Links are
// drawn in the link colour and a tap on one calls onLinkTapped with its address.
class RichLabel : public Label {
public:
    explicit RichLabel(Rect frame = {});

    void setMarkup(const std::string& markup);
    const std::string& markup() const { return markup_; }
    Color linkColor = Color::rgb(0, 102, 204);
    std::function<void(const std::string& url)> onLinkTapped;
    // The address of the link under a point of the bounds, or "".
    std::string linkAtPoint(Point point) const;

    void drawTextInRect(DrawContext& context, const Rect& rect) const override;
    void touchesBegan(const TouchSet& touches, const Event& event) override {}
    void touchesEnded(const TouchSet& touches, const Event& event) override;

private:
    struct Span {
        size_t begin, end;  // code points of the plain text
        std::optional<Color> color;
        std::string url;
    };
    // The span index of each character of each laid-out line.
    std::vector<std::vector<int>> spansByLine() const;

    std::string markup_;
    std::u32string plain_;
    std::vector<Span> spans_;
};

}  // namespace platform
