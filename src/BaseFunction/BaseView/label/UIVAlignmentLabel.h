#pragma once

#include "platform/ui/Label.h"

// A label that places its text at the top (0), middle (1, and any other value) or bottom (2) of its frame.
class UIVAlignmentLabel : public platform::Label {
public:
    explicit UIVAlignmentLabel(platform::Rect frame = {}) : Label(frame) {}

    int verticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(int alignment);

    platform::Rect textRectForBounds(const platform::Rect& bounds, int numberOfLines) const override;

private:
    int verticalAlignment_ = 1;
};
