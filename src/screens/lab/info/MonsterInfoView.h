/*
 * Declares a pop-up detail view that is also a card-info delegate and an update-view delegate, so
 * the update, reborn and clear clicks, plus the update view's result and quit, all arrive here. It
 * is made through initWithData from a frame, the slot and the controller it sits on. It then
 * builds itself through the PopViewBase steps it overrides. The slot, the monster and every
 * subview are held strongly; the controller and the card delegate are held only weakly, so this
 * view keeps neither alive. The accessors hand out the subviews to code that lays them out or
 * animates them.
 */
#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/lab/card/CardInfoViewDelegate.h"
#include "screens/lab/update/UpdateViewDelegate.h"

#include <functional>
#include <memory>

class CardInfoView;
class CommonBaseController;
class GameMonster;
class MosterBorderView;
class SlotInfo;
class StarView;

// The details of a slot monster: the picture large with its grade border and stars, the reborn
// (add-star) button, a description bubble and the card details in slot mode. Accepted actions go to
// the card delegate, the slot panel.
class MonsterInfoView : public PopViewBase, public CardInfoViewDelegate, public UpdateViewDelegate {
public:
    MonsterInfoView(platform::Rect frame, std::shared_ptr<SlotInfo> slotInfo, const std::shared_ptr<CommonBaseController>& superView);
    ~MonsterInfoView() override;
    static std::shared_ptr<MonsterInfoView> initWithData(platform::Rect frame, const std::shared_ptr<SlotInfo>& slotInfo,
                                                         const std::shared_ptr<CommonBaseController>& superView);

    void initParam() override;
    void initUI() override;
    void showView() override;
    void closeWithAnimal() override;
    void doMonsterAnimal(bool hide, std::function<void(bool)> completion);
    void resetStarView();
    void doViewShow() override;
    void onUpdateClick() override;
    void onRebornClick() override;
    void onClearClick() override;
    bool onMonsterUpdate(UpdateView* view, const std::shared_ptr<SlotInfo>& slotInfo) override;
    void onUpdateQuit() override;
    void starClick();
    void buttonCloseClick();

    // Empty once the delegate has been destroyed, because only a weak reference is kept, so
    // callers must check the result before use.
    std::shared_ptr<CardInfoViewDelegate> cardDelegate() const { return _cardDelegate.lock(); }
    void setCardDelegate(const std::shared_ptr<CardInfoViewDelegate>& delegate) { _cardDelegate = delegate; }
    const std::shared_ptr<CardInfoView>& infoView() const { return _infoView; }
    const std::shared_ptr<platform::View>& monsterView() const { return _monsterView; }
    const std::shared_ptr<platform::ImageView>& descView() const { return _imgLabDesc; }
    const std::shared_ptr<StarView>& starView() const { return _starView; }
    const std::shared_ptr<platform::Button>& starButton() const { return btnStar; }
    const std::shared_ptr<MosterBorderView>& border() const { return _border; }

private:
    std::shared_ptr<MonsterInfoView> self();
    // Runs the exit animation, then the closing fade, then the action.
    void leaveThen(std::function<void()> action);

    std::shared_ptr<GameMonster> _monster;
    std::shared_ptr<SlotInfo> _slotInfo;
    std::shared_ptr<CardInfoView> _infoView;
    std::shared_ptr<platform::View> _monsterView;
    std::shared_ptr<platform::ImageView> _imgLabDesc;
    // Weak, so it must be locked and checked before each use; it is empty once the controller is
    // gone.
    std::weak_ptr<CommonBaseController> _superView;
    // Picture layout values; each stays zero until set.
    int _imageWidth = 0;
    int _imageHeight = 0;
    int _imageTop = 0;
    std::shared_ptr<StarView> _starView;
    std::shared_ptr<platform::Button> btnStar;
    std::shared_ptr<MosterBorderView> _border;
    std::weak_ptr<CardInfoViewDelegate> _cardDelegate;
};
