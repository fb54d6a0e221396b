#pragma once

#include "screens/mall/purchase/AccumulationProgressView.h"
#include "screens/mall/purchase/NpcSpeechView.h"

#include "platform/ui/ScrollView.h"

#include <cstdint>
#include <memory>

class PurchaseProgress;

// The accumulated-purchase ladder in the NPC's speech area: one page per step with its rewards,
// and a bar that runs from the total before a purchase to the total after it, step after step.
// It credits nothing: the market took each reached step's reward with the purchase.
class PurchaseProgressView : public NpcSpeechView, public platform::ScrollViewDelegate {
public:
    static constexpr int kMonsterPageTag = 1000;
    static constexpr int kShowcaseLightTag = 100020;

    void initUI() override;
    void setupWithBeginIndex(int32_t index, int32_t preAccumulation, int32_t curAccumulation);
    void showView() override;
    void removeFromSuperview() override;
    void doViewShow() override;
    void animateProgress();
    void btnKnownClick(platform::View* sender);
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollToPage(int32_t page, bool animated);
    void enterAutoPlayMode(bool autoPlay);
    std::shared_ptr<platform::View> buildPurchaseProgressView(const PurchaseProgress& step, platform::Rect frame);

    int32_t page() const { return _page; }
    bool autoPlayMode() const { return _autoPlayMode; }
    const std::shared_ptr<AccumulationProgressView>& progressView() const { return _accumulationProgressView; }
    const std::shared_ptr<PopButton>& knownButton() const { return _btnClose; }
    const std::shared_ptr<UIStrokeLabel>& knownLabel() const { return _lblKnown; }
    const std::shared_ptr<platform::ScrollView>& strip() const { return _scrollView; }

protected:
    void onNpcEntered() override { animateProgress(); }

private:
    std::shared_ptr<PurchaseProgress> stepAt(int32_t page) const;

    std::shared_ptr<AccumulationProgressView> _accumulationProgressView;
    std::shared_ptr<PopButton> _btnClose;
    std::shared_ptr<UIStrokeLabel> _lblKnown;
    std::shared_ptr<platform::ScrollView> _scrollView;
    int32_t _page = 0;
    int32_t _preAccumulation = 0;
    int32_t _curAccumulation = 0;
    bool _autoPlayMode = false;
    // A press moved the strip on: the next page change plays its bar even with hand scrolling on.
    bool pressedOn_ = false;
};
