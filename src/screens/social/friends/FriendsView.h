/*
 * Declares the friends page of the account popup as a single view that is its own collection-view
 * data source and delegate, its own text-field delegate and its own friend-cell delegate, so the
 * friend list, the id field and each friend cell all call back into this one object. It holds
 * three page views (the friend list, the no-friend page and the add-friend page) and has switch
 * methods to move between them. The controls of each page are held as shared pointers and exposed
 * through read-only accessors. A delete-mode flag, false at start, sits beside the list's
 * controls.
 */
#pragma once

#include "platform/ui/CollectionView.h"
#include "platform/ui/TextField.h"
#include "screens/social/account/AccountInfoBaseView.h"
#include "screens/social/friends/FriendItemView.h"

#include <memory>

// Only pointers to these types are held here, so forward declarations are enough and their headers
// stay out of every includer.
class CircleWaitingView;
class PopButton;
namespace platform {
class Label;
class ScrollView;
}  // namespace platform

// The account popup's friends page: the friend list (ask for a potion, delete in delete mode), the
// no-friend view, and the add-friend view (add by id, invite recommended players).
class FriendsView : public AccountInfoBaseView,
                    public FriendItemViewDelegate,
                    public platform::CollectionViewDataSource,
                    public platform::CollectionViewDelegate,
                    public platform::TextFieldDelegate {
public:
    // Reuse identifier for friend cells of the collection view; a constexpr static pointer needs
    // no out-of-class definition.
    static constexpr const char* kReuseIdentifier = "friendItemIdentify";
    static constexpr size_t kMaxIdLength = 10;
    using AccountInfoBaseView::AccountInfoBaseView;

    void setup();
    void fillFriendList();
    void switchNoFriendView();
    void switchFriendView();
    void switchAddFriendView();
    void setHidden(bool hidden) override;

    // Callbacks from FriendItemViewDelegate; each receives the cell that raised it, by reference.
    void onRequest(FriendItemView& cell) override;
    void onDelete(FriendItemView& cell) override;
    void enterDeleteMode();
    void btnSwitchAddFriendClick();
    void btnAddFriendClick();
    void btnReturnClick();

    // Collection-view callbacks for the item count of a section, the cell at an index path, and an
    // optional item size.
    int numberOfItems(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView&, platform::IndexPath indexPath) override;
    std::optional<platform::Size> sizeForItem(platform::CollectionView&, platform::IndexPath) override;
    bool shouldChangeCharacters(platform::TextField&, const std::string& replacement) override;

    const std::shared_ptr<platform::View>& noFriendView() const { return _noFriendView; }
    const std::shared_ptr<platform::View>& friendListView() const { return _friendListView; }
    const std::shared_ptr<platform::View>& addFriendView() const { return _addFriendView; }
    const std::shared_ptr<platform::CollectionView>& friendsContainer() const { return _friendsContainer; }
    const std::shared_ptr<PopButton>& addFriendButton() const { return _btnAddFriend; }
    const std::shared_ptr<PopButton>& deleteModeButton() const { return _btnDeleteMode; }
    const std::shared_ptr<platform::TextField>& idField() const { return _txtId; }
    const std::shared_ptr<PopButton>& addButton() const { return _btnAdd; }
    const std::shared_ptr<platform::Label>& addResultLabel() const { return _lblAddResult; }
    const std::shared_ptr<platform::ScrollView>& recommendContainer() const { return _recommendContainer; }
    bool isDeleteMode() const { return _isDeleteMode; }

private:
    void buildNoFriendView();
    void buildFriendListView();
    void buildAddFriendView();
    void loadRecommendUsers();
    void showAddResult(const std::string& key);
    void showListOrNoFriend();
    // The action is a pointer to a parameterless member function of this class, so a created
    // button can be bound directly to one of the handlers declared above.
    std::shared_ptr<PopButton> bottomButton(platform::Point origin, const std::string& title, void (FriendsView::*action)());

    std::shared_ptr<platform::View> _noFriendView;
    std::shared_ptr<platform::View> _friendListView;
    std::shared_ptr<platform::View> _addFriendView;
    std::shared_ptr<platform::CollectionView> _friendsContainer;
    std::shared_ptr<PopButton> _btnAddFriend;
    std::shared_ptr<PopButton> _btnDeleteMode;
    // Starts false, so the list opens outside delete mode.
    bool _isDeleteMode = false;
    std::shared_ptr<platform::TextField> _txtId;
    std::shared_ptr<PopButton> _btnAdd;
    std::shared_ptr<CircleWaitingView> _addWaitingView;
    std::shared_ptr<platform::Label> _lblAddResult;
    std::shared_ptr<platform::ScrollView> _recommendContainer;
};
