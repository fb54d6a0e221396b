#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/InfoViewDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "screens/lab/call/CallTopSwitch.h"
#include "screens/lab/card/CardInfoViewDelegate.h"
#include "screens/lab/monster/MonsterIconViewDelegate.h"

#include <cstdint>
#include <memory>
#include <vector>

class CardInfoView;
class GameProduct;
class MonsterBox;
class MonsterCard;
class MonsterIconStartView;

// The summon screen: one tab per card box, a grid of the box's cards with a treasure cell, and the
// card details of the selected card, whose call button hands the monster over to the lab.
class CallController : public CommonBaseController,
                       public MonsterIconViewDelegate,
                       public CardInfoViewDelegate,
                       public CallTopSwitchDelegate,
                       public InfoViewDelegate,
                       public platform::CollectionViewDataSource,
                       public platform::CollectionViewDelegate {
public:
    static constexpr int kCardIconTag = 10001;
    static constexpr int kTreasureTag = 10002;

    CallController() = default;
    explicit CallController(int towerId) : _initTowerId(towerId) {}

    void initUI() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    bool isShowSettingView() override { return false; }
    void startAnimal() override;

    void initTopSwtich();
    void resetTopEnable();
    void resetTopNew();
    int getTowerBoxIndex(int towerId) const;
    std::shared_ptr<MonsterBox> getCurrentBox() const;
    virtual void initCardArray();
    void resetCallScroll();
    std::shared_ptr<platform::View> createTreasureView(platform::Rect frame);
    void treasureClick();
    std::shared_ptr<MonsterCard> getCardById(int monsterId) const;
    void showCardInfo(const std::shared_ptr<MonsterCard>& card);
    bool closeCardInfo(bool showNext);
    void clearSelectMonster();
    void closeWithCall(int monsterId);
    void buttonCloseClick();

    void onMonsterItemClick(MonsterIconView* view, int monsterId, int cardState) override;
    void onItemClick(CardInfoView* view, const std::shared_ptr<MonsterCard>& card) override;
    void switchButtonTouch(TopSwitch* topSwitch, long index) override;
    // A closed box's tab: says what opens it.
    void lockedButtonTouch(TopSwitch* topSwitch, long index) override;
    void onInfoViewClosed() override;
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

    int numberOfItems(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView& collectionView, platform::IndexPath indexPath) override;
    bool shouldSelectItem(platform::CollectionView&, platform::IndexPath) override { return false; }

    const std::shared_ptr<CallTopSwitch>& topSwitch() const { return _topSwitch; }
    const std::vector<std::shared_ptr<MonsterBox>>& boxes() const { return _boxsArray; }
    const std::shared_ptr<GameProduct>& treasureProduct() const { return _treasureProduct; }
    const std::vector<std::shared_ptr<MonsterCard>>& cards() const { return _cardArray; }
    const std::shared_ptr<platform::CollectionView>& collectionView() const { return _collectionView; }
    const std::shared_ptr<CardInfoView>& infoView() const { return _infoView; }
    int selectedMonsterId() const { return _selMonsterId; }
    std::shared_ptr<MonsterIconView> selectedCardView() const { return _selectCardView.lock(); }
    const std::shared_ptr<platform::Button>& closeButton() const { return _btnClose; }
    const std::shared_ptr<platform::View>& treasureView() const { return _treasureView; }

    // Whether the card details refresh this screen after their own popups close.
    virtual bool refreshesAfterCardPopups() const { return true; }

protected:
    // Boxes that stand before the tower boxes and have no treasure cell.
    virtual bool isFrontBox(int towerId) const;
    void unselectCardView();
    void postTutorial(const char* name);
    // Buys the next slot for its price, then hands the monster over; the mall when crystals lack.
    void buySlotAndCall(int monsterId, int cost);
    std::shared_ptr<CallController> self();

    std::shared_ptr<platform::View> _callView;
    std::shared_ptr<CallTopSwitch> _topSwitch;
    std::vector<std::shared_ptr<MonsterBox>> _boxsArray;
    std::vector<std::shared_ptr<MonsterCard>> _cardArray;
    std::vector<std::shared_ptr<MonsterIconStartView>> _cardViewArray;
    std::shared_ptr<platform::CollectionView> _collectionView;
    std::shared_ptr<CardInfoView> _infoView;
    int _selMonsterId = 0;
    std::weak_ptr<MonsterIconView> _selectCardView;
    int _tmpSelectCardId = -1;
    std::shared_ptr<platform::View> _treasureView;
    std::shared_ptr<GameProduct> _treasureProduct;
    bool _isClosing = false;
    // Whether the panel of the selected card slides in once the closing one has gone; the last
    // request made while it slides out decides.
    bool _showNextInfo = false;
    std::shared_ptr<platform::Button> _btnClose;
    int _initTowerId = 0;
    int64_t _times = 0;
};
