/*
 * Declares MyInfo, a page that is both an AccountInfoBaseView and the HeadViewDelegate of its head
 * views, so a head view reports a check back through onChecked. It owns two views, an info view
 * and a head list view holding a scroll container, each with its buttons and waiting indicators
 * held as shared pointers. The const getters return references to those pointers, so callers reach
 * the live subviews without copying the pointer.
 */
#pragma once

#include "screens/social/account/AccountInfoBaseView.h"
#include "screens/social/me/HeadView.h"

#include <memory>
#include <vector>

class BHHead;
class CheckInfoItemView;
class CircleWaitingView;
class HeadImageView;
class PopButton;
class ProgressIndicatorView;
namespace platform {
class ScrollView;
}

// The account popup's first page: the player's head, name and id, the seven-day check-in strip and,
// behind the select-head button, the list of heads to choose, buy and set.
class MyInfo : public AccountInfoBaseView, public HeadViewDelegate {
public:
    using AccountInfoBaseView::AccountInfoBaseView;

    void setup();
    void refreshCheckInfo();
    void btnCheckinClick();
    void btnSelectHeadClick();
    void buildHeadListView();
    void fillHeadList();
    // Overrides HeadViewDelegate and receives the HeadView by reference rather than owning it;
    // selectHeadView takes the same reference.
    void onChecked(HeadView& headView) override;
    void selectHeadView(HeadView& headView);
    void btnReturnClick();
    void alertNeedMoreCrystal();

    const std::shared_ptr<platform::View>& myInfoView() const { return _myInfoView; }
    const std::shared_ptr<platform::View>& headListView() const { return _headListView; }
    const std::shared_ptr<platform::ScrollView>& headListContainer() const { return _headListContainer; }
    const std::vector<std::shared_ptr<CheckInfoItemView>>& checkInfoViews() const { return _checkInfoViews; }
    const std::shared_ptr<PopButton>& checkinButton() const { return _btnCheckin; }
    const std::shared_ptr<PopButton>& selectHeadButton() const { return _btnChangeHead; }
    const std::shared_ptr<PopButton>& returnButton() const { return _btnReturn; }
    const std::shared_ptr<HeadImageView>& photoView() const { return _photoView; }
    // Unlike the getters above it returns a new vector by value, and no field stores head views,
    // so the list is gathered afresh on each call.
    std::vector<std::shared_ptr<HeadView>> headViews() const;

private:
    void buildInfoView();
    void buyHead(HeadView& headView);
    // Binds a button to a parameterless MyInfo member function, the same shape as btnCheckinClick,
    // btnSelectHeadClick and btnReturnClick.
    std::shared_ptr<PopButton> pageButton(const std::string& title, void (MyInfo::*action)());
    std::shared_ptr<CheckInfoItemView> tileOfDay(int32_t day) const;

    bool _isSetup = false;
    std::shared_ptr<platform::View> _myInfoView;
    std::shared_ptr<HeadImageView> _photoView;
    std::shared_ptr<PopButton> _btnChangeHead;
    std::vector<std::shared_ptr<CheckInfoItemView>> _checkInfoViews;
    std::shared_ptr<PopButton> _btnCheckin;
    std::shared_ptr<CircleWaitingView> _checkinWaiting;
    std::shared_ptr<platform::View> _headListView;
    std::shared_ptr<platform::ScrollView> _headListContainer;
    std::shared_ptr<CircleWaitingView> _loadingHeadListWaiting;
    std::shared_ptr<PopButton> _btnReturn;
    std::shared_ptr<CircleWaitingView> _settingHeadWaiting;
    bool _isLoadingHead = false;
    std::shared_ptr<BHHead> _originalHead;
    std::shared_ptr<BHHead> _newHead;
    std::shared_ptr<ProgressIndicatorView> _buyHeadWaiting;
};
