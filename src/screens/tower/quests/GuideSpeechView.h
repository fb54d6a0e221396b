#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"

#include <memory>
#include <optional>
#include <string>

class UIVAlignmentLabel;
namespace platform {
class ImageView;
}

// The guide character who slides in from the right and speaks one line per tap in a bubble above
// its head; when the lines run out the subclass decides what follows. The screen is dimmed, and
// only the lines, not the base's touch handling, close it.
class GuideSpeechView : public PopViewBase {
public:
    void initParam() override;
    void initUI() override;
    // Fades in, brings the character in and shows the first line.
    void showView() override;
    // Shows the next line; NO when there is none.
    bool nextSentence();
    void animateNPC();
    void animateOutNPC(bool close);
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;

    int sentenceIndex() const { return _sentenceIndex; }
    bool isSuspendHit() const { return suspendHit; }
    const std::shared_ptr<platform::ImageView>& npcView() const { return questNpc; }
    const std::shared_ptr<platform::ImageView>& bubbleView() const { return questBackgroundView; }
    const std::shared_ptr<UIVAlignmentLabel>& sentenceLabel() const { return lblSentence; }

    using PopViewBase::PopViewBase;

protected:
    // Places the character; the setups call it.
    void placeNpc();
    void restartSentences();
    // The line at the index, none past the end.
    virtual std::optional<std::string> sentenceAt(int index) const = 0;
    // A tap found no further line.
    virtual void onSentencesEnd() { animateOutNPC(true); }

    int _sentenceIndex = -1;
    std::shared_ptr<platform::ImageView> questNpc;
    std::shared_ptr<platform::ImageView> questBackgroundView;
    std::shared_ptr<UIVAlignmentLabel> lblSentence;
    bool suspendHit = false;
};
