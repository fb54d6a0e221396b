#pragma once

// Listens to a reward popup; both operations are optional.
class RewardViewDelegate {
public:
    virtual ~RewardViewDelegate() = default;
    virtual void onSureClick() {}
    // Sent by the battle's result view; YES lets it close.
    virtual bool onCloseButtonClicked(bool isNext, bool isRebattle) { return false; }
};
