#pragma once

#include "screens/tower/quests/GuideSpeechView.h"

class GameQuest;

// The quest dialogue: the guide character tells one quest's lines. At the end it accepts an
// acceptable quest (moving straight on to the completed lines when that completes it); as it closes
// it credits a completed quest and opens its reward popup, or starts the tutorial of a quest under
// way. At most one is open at a time (isShow).
class TaskPopView : public GuideSpeechView {
public:
    static std::shared_ptr<TaskPopView> init() { return PopViewBase::create<TaskPopView>(); }
    static bool isShow();

    void setupWithQuest(std::shared_ptr<GameQuest> quest);
    void setupWithDefaultQuest();
    void showView() override;
    std::optional<std::string> getCurrentSentence() const;
    void removeFromSuperview() override;

    const std::shared_ptr<GameQuest>& currentQuest() const { return _currentQuest; }

    using GuideSpeechView::GuideSpeechView;

protected:
    std::optional<std::string> sentenceAt(int index) const override;
    void onSentencesEnd() override;

private:
    std::shared_ptr<GameQuest> _currentQuest;
};
