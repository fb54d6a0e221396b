/*
 * Declares the slot card, its two optional delegates, and the state that ties it to one slot. The
 * slot is held weakly, so the card never keeps a slot alive and each use checks that it still
 * exists. initWithData sets the ids, state and type before initUI, which needs them and needs the
 * card already owned by a shared pointer. The accessors return the label, plate, potion button and
 * head view by reference.
 */
#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "BaseFunction/BaseView/label/NumberAnimalLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/battle/BloodButtonBase.h"
#include "screens/battle/CardViewDelegate.h"

#include <cstdint>
#include <memory>

class SlotInfo;

// The card of one slot monster: its head, its battle HP coloured by the share left, the red glow
// of the angry buff and, in potion mode, a potion button over a hurt monster. A card that shows a
// slot at 0 HP marks the slot dead 0.3 s later.
class CardView : public BaseView {
public:
    static std::shared_ptr<CardView> initWithData(platform::Rect frame, int32_t monsterId, int32_t monsterLevel, int32_t cardState,
                                                  int32_t cardViewType);
    using BaseView::BaseView;

    void initUI() override;
    void doViewShow() override;
    void doViewDisappear() override;

    void resetMonster(const std::shared_ptr<SlotInfo>& slot);
    void resetMonster(int32_t monsterId, int32_t level);
    void updateHpText();
    void setBloodText();
    void setBloodMode(bool isBloodMode, int32_t potionType);
    void genMonsterAngry();
    void resetAngryAnimal();
    void setAngryImage(const platform::ImagePtr& image);
    void doDeadAnimal();
    std::shared_ptr<platform::View> getMissView() const { return _monsterView; }
    void itemClick();
    void BloodButtonClick();

    // -1 means no monster. doDeadAnimal and showSlot without a slot also set it to -1.
    int32_t monsterId = -1;
    int32_t monsterLevel = 0;
    int32_t cardState = 0;
    // 1 shows the level name, 2 shows battle HP with the potion button and death handling, and 3
    // shows a greyed head without figures.
    int32_t cardViewType = 2;
    std::weak_ptr<CardViewDelegate> delegate;
    // Receives taps on the potion button, while delegate receives taps on the card itself.
    std::weak_ptr<CardViewDelegate> bloodDelegate;
    // May return null once the slot is gone.
    std::shared_ptr<SlotInfo> slotInfo() const { return _slotInfo.lock(); }
    const std::shared_ptr<NumberAnimalLabel>& titleLab() const { return _titleLab; }
    const std::shared_ptr<platform::ImageView>& hpPlate() const { return _hpPlate; }
    const std::shared_ptr<BloodButtonBase>& bloodButton() const { return _bloodButton; }
    const std::shared_ptr<platform::ImageView>& cardImageView() const { return _cardImageView; }
    bool isBloodMode() const { return _isBloodMode; }
    bool isPlayAngryAnimal() const { return _isPlayAngryAnimal; }

private:
    void showSlot(const std::shared_ptr<SlotInfo>& slot, platform::ImagePtr head);
    void placeEmptyMark();
    void showHpPlate();
    void observe();

    std::weak_ptr<SlotInfo> _slotInfo;
    std::shared_ptr<platform::View> _cardView;
    std::shared_ptr<platform::View> _monsterView;
    std::shared_ptr<platform::ImageView> _cardImageView;
    std::shared_ptr<platform::ImageView> _cardAngryView;
    std::shared_ptr<platform::ImageView> _cardEmptyView;
    std::shared_ptr<platform::ImageView> _hpPlate;
    std::shared_ptr<NumberAnimalLabel> _titleLab;
    std::shared_ptr<BloodButtonBase> _bloodButton;
    // The HP the label last showed, used to animate only the difference.
    int32_t _tmpHp = 0;
    bool _isBloodMode = false;
    // The last potion kind given, reused when updateHpText reapplies the mode.
    int32_t _potionType = 0;
    bool _isMonsterAngry = false;
    // True while the angry effect is running, so it is not started twice.
    bool _isPlayAngryAnimal = false;
};
