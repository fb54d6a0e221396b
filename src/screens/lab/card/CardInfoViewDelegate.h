#pragma once

#include <memory>

class CardInfoView;
class MonsterCard;

// Told about the buttons of the card details and of the monster info popup; every operation is
// optional (empty by default).
class CardInfoViewDelegate {
public:
    virtual ~CardInfoViewDelegate() = default;
    virtual void onItemClick(CardInfoView* view, const std::shared_ptr<MonsterCard>& card) {}
    virtual void onUpdateClick() {}
    virtual void onRebornClick() {}
    virtual void onClearClick() {}
    virtual void onReviveClick() {}
};
