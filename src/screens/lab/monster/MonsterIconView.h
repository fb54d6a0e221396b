#pragma once

#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "platform/ui/ImageView.h"
#include "screens/lab/monster/MonsterHeaderView.h"
#include "screens/lab/monster/MonsterIconViewDelegate.h"

#include <memory>

class MonsterCard;

// One monster card drawn as an icon: the head in a frame, the name in its rarity colour on a
// banner, a "new" mark; in back mode the card's back, turned over by a touch. Taps are reported to
// the delegate.
class MonsterIconView : public platform::View {
public:
    static std::shared_ptr<MonsterIconView> initWithFront(platform::Rect frame) { return make<MonsterIconView>(frame, false); }
    static std::shared_ptr<MonsterIconView> initWithBack(platform::Rect frame) { return make<MonsterIconView>(frame, true); }
    template <class T> static std::shared_ptr<T> make(platform::Rect frame, bool isBackMode)
    {
        auto icon = std::make_shared<T>(frame);
        icon->_isBackMode = isBackMode;
        return icon;
    }
    using platform::View::View;

    void setupWithMonsterMix(const std::shared_ptr<MonsterCard>& card, bool isMixMode, bool isShowName, bool isMustGot,
                             int monsterLevel, bool isPlayStar);
    void setupWithMonsterCard(const std::shared_ptr<MonsterCard>& card);
    void setupWithMonsterCard(const std::shared_ptr<MonsterCard>& card, bool isPlayStar);
    virtual void resetMonsterCard(const std::shared_ptr<MonsterCard>& card);
    void setNewImgShow(bool show);
    const std::shared_ptr<MonsterCard>& getMonsterCard() const { return card; }
    void setIsSelected(bool selected);
    bool isSelected() const { return _isSelected; }
    virtual void playStarAnimal() {}
    void setupWithMonsterInfo(int, int, int) {}
    virtual std::shared_ptr<platform::View> createIconFrontView();
    std::shared_ptr<platform::View> createIconBackView();
    void doDelegate();
    void touchesBegan(const platform::TouchSet& touches, const platform::Event& event) override;
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;

    // The white glow of a selected head (also of the light card tiles).
    static void setSelectionGlow(platform::View& head, bool selected);
    // Whether an ended touch lies within the view's width and height: a tap on a card.
    static bool endedOnCard(const platform::TouchSet& touches, const platform::View& view);

    std::shared_ptr<MonsterIconViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<MonsterIconViewDelegate>& delegate) { _delegate = delegate; }
    bool isBackMode() const { return _isBackMode; }
    const std::shared_ptr<platform::ImageView>& monsterNameView() const { return _monsterNameView; }
    const std::shared_ptr<platform::ImageView>& newImgView() const { return _newImgView; }
    const std::shared_ptr<platform::ImageView>& borderView() const { return _borderView; }

    std::shared_ptr<MonsterCard> card;
    std::shared_ptr<platform::View> backView;
    std::shared_ptr<platform::View> frontView;
    std::shared_ptr<MonsterHeaderView> headerView;
    std::shared_ptr<UIStrokeLabel> lblMonsterName;
    platform::ImagePtr frontBackground;

protected:
    // The card shown, or an empty one (monster 0, state 0) for an icon set up without a card.
    const MonsterCard& shownCard() const;
    platform::Size faceSize() const;
    std::shared_ptr<UIStrokeLabel> makeNameLabel(float y);
    void showMonsterHead();
    void showUnknownHead(platform::Rect frame);
    // Grey head and name for a recipe material that is not idle in a slot.
    void applyGreyVariant();
    void turnOver();

    std::shared_ptr<platform::ImageView> _newImgView;
    std::weak_ptr<MonsterIconViewDelegate> _delegate;
    bool _isMixMode = false;
    bool _isShowName = false;
    bool _isMustGot = false;
    int _monsterLevel = 0;
    bool _isPlayStar = false;
    std::shared_ptr<platform::View> _headBgView;
    int _labNameHeight = 0;
    std::shared_ptr<platform::ImageView> _borderView;
    bool _isSelected = false;
    bool _isBackMode = false;
    bool _isTurning = false;
    std::shared_ptr<platform::ImageView> _monsterNameView;
};
