#pragma once

// Told by a slot panel of the lab; both operations are optional (empty by default).
class MonsterFullViewDelegate {
public:
    virtual ~MonsterFullViewDelegate() = default;
    virtual void callMonsterClick() {}
    virtual void unlockGameSlot() {}
};
