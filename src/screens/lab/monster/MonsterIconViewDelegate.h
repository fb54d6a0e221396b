#pragma once

class MonsterIconView;

// Told when a monster icon was tapped.
class MonsterIconViewDelegate {
public:
    virtual ~MonsterIconViewDelegate() = default;
    virtual void onMonsterItemClick(MonsterIconView* view, int monsterId, int cardState) = 0;
};
