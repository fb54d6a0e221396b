#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "screens/battle/CardView.h"
#include "screens/battle/UserPanelViewDelegate.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class SlotInfo;

// The strip of the party's three cards (tags 10000 to 10002): places the chosen slots by their
// position, runs the potion mode, drinks potions with their effects and green numbers, carries a
// buff row over each card and refreshes the cards after a revive.
class UserPanelView : public BaseView, public CardViewDelegate {
public:
    static std::shared_ptr<UserPanelView> initWithFrame(platform::Rect frame);
    using BaseView::BaseView;
    ~UserPanelView() override;

    void initUI() override;
    void doViewDisappear() override;

    void retSlotMonsters(const std::vector<std::shared_ptr<SlotInfo>>& slots, bool checkRepeat, bool isEndless);
    void resetSelMonster();
    std::vector<std::shared_ptr<SlotInfo>> getSlotArray() const;
    // Some living member of the party has lost HP (a group potion would heal someone).
    bool checkHurtMember() const;
    std::shared_ptr<CardView> getCardView(int32_t index) const;
    void genMonstersEngry();
    void initBuffViews();
    void setBloodMode(int32_t potionType);
    void closeBloodMode();
    void onBloodClick(CardView& card, int32_t monsterId, int32_t cardState) override;
    void doGroupBlood(int32_t potionType);
    void doMonsterReboot(const std::vector<std::shared_ptr<SlotInfo>>& slots, bool checkRepeat, bool isEndless);
    void playSmallEffect(const std::shared_ptr<SlotInfo>& slot);
    void playInvinceEffect(const std::vector<std::shared_ptr<SlotInfo>>& slots);
    void playGroupEffect(const std::vector<std::shared_ptr<SlotInfo>>& slots, bool isGroup, int32_t percent);
    void playNumberEffect(const std::string& text, platform::Rect rect, const std::shared_ptr<platform::View>& view, bool isCrtical);

    bool isBloodMode() const { return _isBloodMode; }
    int32_t potionType() const { return _potionType; }
    std::weak_ptr<UserPanelViewDelegate> delegate;

private:
    void tellUsed(int32_t potionType);
    // Plays the key over the slot's card, then shows the amount on it.
    void playOnCard(const std::shared_ptr<SlotInfo>& slot, const std::string& key, int32_t amount);

    std::array<std::shared_ptr<CardView>, 3> _cards;
    int32_t _potionType = 0;
    bool _isBloodMode = false;
};
