#pragma once

#include "screens/tower/quests/GuideSpeechView.h"

#include <string>
#include <vector>

// The guide character speaking a fixed list of lines; its opener learns of the close through the
// popup delegate.
class NPCSpeakerView : public GuideSpeechView {
public:
    static std::shared_ptr<NPCSpeakerView> init() { return PopViewBase::create<NPCSpeakerView>(); }
    void setupWithSentences(std::vector<std::string> sentences);

    using GuideSpeechView::GuideSpeechView;

protected:
    std::optional<std::string> sentenceAt(int index) const override;

private:
    std::vector<std::string> _sentences;
};
