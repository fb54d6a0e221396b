#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "screens/battle/effects/EffectItemEndReceiver.h"

#include <memory>

class EffectData;
class EffectItem;

// Plays one battle step's effect tree: top-level items one after another, groups in order or all
// at once with their delays, each leaf as a number, a miss, a shake or a frame effect with its
// sound. The data's delegate hears when a leaf that carries HP numbers starts, when each leaf ends
// (it may cut the rest short) and when the whole tree is over.
class EffectView : public BaseView, public EffectItemEndReceiver {
public:
    using BaseView::BaseView;

    void playEffect(const std::shared_ptr<EffectData>& data);
    // Silences the current data: later steps and ends do nothing, its delegate hears nothing more.
    void stopEffect();
    void onItemEnd(const std::shared_ptr<EffectItem>& item) override;

    void playEffectItem(const std::shared_ptr<EffectItem>& item);
    void playEffectTaget(const std::shared_ptr<EffectItem>& item);
    void playNumberEffect(const std::shared_ptr<EffectItem>& item);
    void playMissBeginEffect(const std::shared_ptr<EffectItem>& item);
    void playMissEndEffect(const std::shared_ptr<EffectItem>& item);
    void playShakeEffect(const std::shared_ptr<EffectItem>& item);
    void playImageItems(const std::shared_ptr<EffectItem>& item, const std::string& imgKey);

    const std::shared_ptr<EffectData>& effectData() const { return _effectData; }
    bool isStop() const { return _isStop; }

private:
    // Runs the step after the delay (at once for none), unless the data has been stopped meanwhile.
    void later(float delay, const std::shared_ptr<EffectItem>& item, void (EffectView::*step)(const std::shared_ptr<EffectItem>&));
    void moveMissView(const std::shared_ptr<EffectItem>& item, bool begin);
    // The frame key of a leaf kind; empty for kinds with their own picture or none.
    static std::string frameKey(const EffectItem& item);

    std::shared_ptr<EffectData> _effectData;
    bool _isStop = false;
};
