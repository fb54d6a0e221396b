#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"

#include <memory>

class PopButton;
class UIVAlignmentLabel;
namespace platform {
class ImageView;
}

// The quest NPC asks whether the player likes the game; a second yes opens the store's rating page.
// Each sentence swings in as a new speech bubble, the questions with a yes and a no button.
class ReviewPopView : public PopViewBase {
public:
    static constexpr float kSpeechWidth = 220;

    void initParam() override;
    void initUI() override;
    void showView() override;
    void animateNPC();
    bool nextSentence();
    void btnYesClick();
    void btnNoClick();
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;
    void animateOutNPC(bool close);

    int sentenceIndex() const { return _sentenceIndex; }
    const std::shared_ptr<platform::View>& container() const { return _container; }
    const std::shared_ptr<UIVAlignmentLabel>& sentenceLabel() const { return _lblSentence; }
    const std::shared_ptr<PopButton>& yesButton() const { return _btnYes; }
    const std::shared_ptr<PopButton>& noButton() const { return _btnNo; }

private:
    int _sentenceIndex = 0;
    std::shared_ptr<platform::ImageView> _questNpc;
    std::shared_ptr<platform::View> _container;
    std::shared_ptr<platform::ImageView> _questBackgroundView;
    std::shared_ptr<UIVAlignmentLabel> _lblSentence;
    std::shared_ptr<PopButton> _btnYes, _btnNo;
};
