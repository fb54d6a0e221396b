/*
 * Declares the one-step purchase track popup. It keeps the two totals from setup until the NPC's
 * entrance, when the bar animates from one to the other, and it remembers whether its button
 * navigates. setup fills the bar and the monster using views that initUI made.
 */
#pragma once

#include "screens/mall/purchase/AccumulationProgressView.h"
#include "screens/mall/purchase/NpcSpeechView.h"

#include <cstdint>
#include <memory>

// A one-step purchase track: one monster and the bar between two totals; its button may lead to
// the summoning screen.
class AccumulationView : public NpcSpeechView {
public:
    void initUI() override;
    void setup(int32_t from, int32_t to, int32_t max, int32_t card, bool showNavigateButton);
    void showView() override;
    void removeFromSuperview() override;
    void doViewShow() override;
    void btnKnownClick(platform::View* sender);

    const std::shared_ptr<AccumulationProgressView>& progressView() const { return _accumulationProgressView; }
    const std::shared_ptr<UIStrokeLabel>& knownLabel() const { return _lblKnown; }

protected:
    void onNpcEntered() override;

private:
    std::shared_ptr<AccumulationProgressView> _accumulationProgressView;
    std::shared_ptr<PopButton> _btnClose;
    std::shared_ptr<UIStrokeLabel> _lblKnown;
    std::shared_ptr<platform::View> _monsterView;
    int32_t _from = 0;
    int32_t _to = 0;
    // Set together with the button text, which switches to the receipt string when true.
    bool _showNavigate = false;
};
