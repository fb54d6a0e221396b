#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "platform/ui/ImageView.h"

#include <functional>
#include <memory>
#include <string>

// A popup in which the quest NPC slides in from the right while a speech area swings in about
// its bottom-right corner; the exit reverses both and closes the popup. The content lies in a
// 320 by 480 area centred on the screen, over a plain dark backdrop; only buttons close it.
class NpcSpeechView : public PopViewBase {
public:
    static constexpr float kAreaWidth = 320;
    static constexpr float kAreaHeight = 480;

    void initParam() override;
    void initUI() override;
    void animateNPC();
    void animateOutNPC();

    // The orange "btn_first_pur" button in its image's size with an outlined title.
    std::shared_ptr<PopButton> makeSpeechButton(std::function<void(NpcSpeechView&)> action, const std::string& title,
                                                std::shared_ptr<UIStrokeLabel>& titleLabel);

    const std::shared_ptr<platform::View>& speechArea() const { return _container; }
    const std::shared_ptr<platform::ImageView>& questNpc() const { return _questNpc; }

protected:
    // Runs when the speech area has swung in.
    virtual void onNpcEntered() {}
    // Adds the NPC over the area; call after the speech area's content is built.
    void addQuestNpc();

    std::shared_ptr<platform::View> _area;
    std::shared_ptr<platform::View> _container;
    std::shared_ptr<platform::ImageView> _questNpc;
};
