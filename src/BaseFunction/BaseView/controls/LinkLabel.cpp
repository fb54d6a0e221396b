/*
 * While a finger is down, the text takes the highlight colour. On lift, the link colour comes back
 * after 100. If the first touch ends inside the bounds, the delegate receives this label and its
 * tag.
 */
#include "BaseFunction/BaseView/controls/LinkLabel.h"

#include "platform/foundation/RunLoop.h"

using namespace platform;

LinkLabel::LinkLabel(Rect frame, Color linkColor) : Label(frame), linkTextColor(linkColor)
{
    setLineBreakMode(LineBreakMode::WordWrap);
    // Zero lines with word wrap lets the text take as many lines as the frame allows.
    setNumberOfLines(0);
    setFont(Font::systemFont(13));
    setBackgroundColor(Color::clear());
    setTextColor(linkColor);
    setUserInteractionEnabled(true);
}

void LinkLabel::touchesBegan(const TouchSet&, const Event&) { setTextColor(highlightedTextColor); }

void LinkLabel::touchesEnded(const TouchSet& touches, const Event&)
{
    auto self = std::static_pointer_cast<LinkLabel>(shared_from_this());
    // The colour is restored whether or not the touch ended inside the label.
    RunLoop::main().after(100, [this] { setColor(); }, Owner::of(self));
    if (touches.empty()) return;
    Point p = touches.front()->locationInView(this);
    bool inside = p.x >= 0 && p.x <= bounds().width() && p.y >= 0 && p.y <= bounds().height();
    if (!inside) return;
    if (auto d = delegate.lock()) d->myLabel(*this, tag());
}
