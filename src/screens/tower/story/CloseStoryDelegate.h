#pragma once

class CloseStoryView;

// Told when the player taps the closing story after its credits have appeared.
class CloseStoryDelegate {
public:
    virtual ~CloseStoryDelegate() = default;
    virtual void onStoryEnd(CloseStoryView* story) = 0;
};
