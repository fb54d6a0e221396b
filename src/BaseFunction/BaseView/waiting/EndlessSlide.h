#pragma once

#include "platform/ui/View.h"

// Puts the view at x = fromX and slides it to x = 0 over the seconds, linearly, again and again
// for ever (it jumps back at the end of each pass). Any earlier slide of the view is dropped.
inline void startEndlessSlide(platform::View& view, float fromX, double seconds)
{
    view.removeAllAnimations();
    platform::Rect start = view.frame();
    start.origin.x = fromX;
    platform::View::performWithoutAnimation([&] { view.setFrame(start); });
    platform::AnimationTiming timing;
    timing.duration = seconds;
    timing.curve = platform::AnimationCurve::Linear;
    timing.repeatCount = platform::kRepeatForever;
    platform::Rect end = start;
    end.origin.x = 0;
    platform::View::animate(timing, [&] { view.setFrame(end); });
}
