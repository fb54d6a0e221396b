#pragma once

class OpenStoryView;

// Told when the opening story has shown its last sentence.
class OpenStoryDelegate {
public:
    virtual ~OpenStoryDelegate() = default;
    virtual void onStoryEnd(OpenStoryView* story) = 0;
};
