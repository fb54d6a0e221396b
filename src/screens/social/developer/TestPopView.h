#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"

// A developer's tool, opened by nothing in play: changes the player's state directly (level,
// currencies, runes, monster cards, tower progress, unbeatable slots).
class TestPopView : public PopViewBase {
public:
    void initParam() override;
    void initUI() override;
    void btnCloseClick();
    void btnLvClick(int tag);
    void btnTokenClick();
    void btnRuneClick();
    void btnMonsterClick();
    void btnTowerClick();
    void btnAllClick();
    void btnKillClick();
};
