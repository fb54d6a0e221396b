#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Image.h"

#include <memory>

class FloorViewDelegate;
class GameFloor;
class GameMonster;
class GameTower;
class UIStrokeLabel;
namespace platform {
class ImageView;
class Label;
}

// One piece of a tower picture: a middle floor with its monster, the top floor with the boss, or
// the base. It decides by itself whether its floor is reachable and which mark it shows (new,
// owned, passed), and reports taps on reachable floors. Contents are built on demand and then only
// moved, re-imaged and shown or hidden.
class FloorView : public BaseView {
public:
    enum FloorType { Middle = 1, Top = 2, Base = 3 };
    static constexpr int kCellTag = 10001;

    static std::shared_ptr<FloorView> initWithData(platform::Rect frame, std::shared_ptr<GameFloor> floor,
                                                   std::shared_ptr<GameTower> tower, int floorType, platform::ImagePtr img,
                                                   platform::ImagePtr selImg);

    void initUI() override;
    void initUIDelay();
    void resetFloor(std::shared_ptr<GameFloor> floor, platform::ImagePtr bgImg);
    void resetLock();
    void floorPassChanged(const platform::Notification& notification);
    void addMonsterCardChanged(const platform::Notification& notification);
    void doShowAnimal(bool show);
    void onDealClick();

    void touchesBegan(const platform::TouchSet& touches, const platform::Event& event) override;
    void touchesCancelled(const platform::TouchSet& touches, const platform::Event& event) override;
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;

    const std::shared_ptr<GameFloor>& floor() const { return _floor; }
    void setFloor(std::shared_ptr<GameFloor> floor) { _floor = std::move(floor); }
    int floorType() const { return _floorType; }
    bool isLocked() const { return _isLocked; }
    bool isLeft() const { return _isLeft; }
    bool isInited() const { return _isInited; }
    std::shared_ptr<FloorViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<FloorViewDelegate>& delegate) { _delegate = delegate; }

    // The sub-views, for the owner's and the tests' eyes (nullptr until a build made them).
    const std::shared_ptr<platform::ImageView>& markView() const { return gotImg; }
    const std::shared_ptr<platform::ImageView>& monsterView() const { return cardImageView; }
    const std::shared_ptr<platform::ImageView>& bossPlate() const { return bossView; }
    const std::shared_ptr<platform::ImageView>& selectionGlow() const { return bgSelView; }
    const std::shared_ptr<platform::Label>& nameLabel() const { return labName; }
    const std::shared_ptr<platform::Label>& levelLabel() const { return labLevel; }
    const std::shared_ptr<platform::ImageView>& attackTypeView() const { return attackTypeImg; }
    const std::shared_ptr<UIStrokeLabel>& numberLabel() const { return titleLab; }

    using BaseView::BaseView;

private:
    void resetCenterView();
    void resetTopView();
    void updateIsLeft();
    void showFloorBackground();
    // The slot's image view, made and added on first use, with the image and frame given.
    std::shared_ptr<platform::ImageView>& placeImage(std::shared_ptr<platform::ImageView>& slot, platform::Rect frame,
                                                      platform::ImagePtr image);
    bool isReachable() const;

    std::shared_ptr<GameFloor> _floor;
    std::shared_ptr<GameTower> _tower;
    platform::ImagePtr bgImg;
    platform::ImagePtr bgSelImg;
    int _floorType = 0;
    std::shared_ptr<platform::ImageView> bgSelView;
    std::shared_ptr<GameMonster> gameMonster;
    std::shared_ptr<platform::ImageView> numberBg;
    std::shared_ptr<platform::ImageView> gotImg;
    std::shared_ptr<platform::ImageView> bossView;
    std::shared_ptr<platform::ImageView> attackTypeImg;
    std::shared_ptr<platform::Label> labName;
    std::shared_ptr<platform::Label> labLevel;
    bool _isLocked = false;
    bool _isLeft = false;
    std::shared_ptr<platform::ImageView> cardImageView;
    std::weak_ptr<FloorViewDelegate> _delegate;
    bool _isInited = false;
    std::shared_ptr<UIStrokeLabel> titleLab;
    std::shared_ptr<platform::ImageView> floorBgView;
    std::shared_ptr<platform::ImageView> bgCenterView;
};
