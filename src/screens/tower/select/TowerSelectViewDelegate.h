#pragma once

// Told which tower the player chose: its id and type (0 normal, 2 endless, 3 nightmare).
class TowerSelectViewDelegate {
public:
    virtual ~TowerSelectViewDelegate() = default;
    virtual void onTowerSelected(int towerId, int towerType) = 0;
};
