#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/ui/ImageView.h"
#include "screens/battle/VsCardViewDelegate.h"
#include "screens/lab/badges/HpInfoView.h"

#include <cstdint>
#include <memory>

class GameMonster;
class SlotInfo;

// A pick card of the versus popups: the monster's head with a dark overlay that grows as it loses
// HP, its HP and attack, its attack type and a ready mark while it is chosen. It only reports taps.
class VsCardView : public BaseView {
public:
    static std::shared_ptr<VsCardView> initWithData(platform::Rect frame, const std::shared_ptr<SlotInfo>& slot);
    static std::shared_ptr<VsCardView> initWithData(platform::Rect frame, int32_t monsterId, int32_t monsterLevel, bool isSel);
    using BaseView::BaseView;

    void initUI() override;
    void setIsSelected(bool selected);
    bool isSelected() const { return _isSelected; }
    void clearSlotView();
    // Writes the HP and attack numbers (the owner's, for a card without a slot).
    void updateHpAndAttack(int32_t hp, int32_t attack);
    void updateHpOverlay();
    void touchesBegan(const platform::TouchSet& touches, const platform::Event& event) override;
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;
    void touchesCancelled(const platform::TouchSet& touches, const platform::Event& event) override;
    // The press hook; nothing happens on a plain card.
    virtual void doShowAnimal(bool isDown) {}

    const std::shared_ptr<HpInfoView>& hpInfoView() const { return _hpInfoView; }
    const std::shared_ptr<platform::ImageView>& hpOverlay() const { return _hpOverlay; }
    const std::shared_ptr<platform::ImageView>& selectionMark() const { return _selectionMark; }

    std::shared_ptr<GameMonster> monster;
    int32_t monsterId = -1;
    int32_t monsterLevel = 0;
    std::shared_ptr<SlotInfo> slotInfo;
    std::weak_ptr<VsCardViewDelegate> delegate;
    int32_t cardImageHeight = 0;

protected:
    // Whether a touch that ended lies on the card (at most its width and height).
    bool endsOnCard(const platform::TouchSet& touches) const;
    std::shared_ptr<platform::ImageView> _background;

private:
    std::shared_ptr<platform::ImageView> _cardImageView;
    std::shared_ptr<platform::ImageView> _hpOverlay;
    std::shared_ptr<platform::ImageView> _selectionMark;
    std::shared_ptr<platform::View> _infoStrip;
    std::shared_ptr<HpInfoView> _hpInfoView;
    bool _isSelected = false;
};
