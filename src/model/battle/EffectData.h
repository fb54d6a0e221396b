#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/GameBase.h"

class EffectData;
class EffectItem;
class EffectTaget;

// The client told about the play of an effect set (the battle screen). Every operation is
// optional: the defaults do what an absent delegate means.
class EffectDataDelegate {
public:
    virtual ~EffectDataDelegate() = default;
    virtual bool onPlayItemStart(EffectData&, EffectItem&) { return true; }
    // false stops the rest of the set.
    virtual bool onPlayItemEnd(EffectData&, EffectItem&) { return true; }
    virtual void onPlayEffectEnd(EffectData&) {}
};

// A set of effects to play: the top-level items play one after another.
class EffectData : public GameBase {
    VORLITH_CLASS(EffectData, GameBase)

    std::weak_ptr<EffectDataDelegate> delegate;
    int32_t tag = 0;
    std::vector<std::shared_ptr<EffectItem>> effectItems;
    std::shared_ptr<EffectTaget> source;
    std::vector<std::shared_ptr<EffectTaget>> tagets;
    std::weak_ptr<void> attack;  // the record the set belongs to (a BattleAttack or another source)

    void init() override;
};
