/*
 * Runs the endless-tower ranking popup. initUI builds a fixed-size panel with a title, a list and
 * two buttons, then loads the player's own list. btnSwitchClick flips _isTopMode and loads the
 * other list. load shows a held list at once, or else shows a waiting view and fetches, storing
 * the answer in the slot of the list it asked for. The list's callbacks read shownList, so what
 * reloadData draws always follows _isTopMode; a row tap opens RankDetailView for that rank.
 */
#include "screens/social/ranking/RankingView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/label/UIVAlignmentLabel.h"
#include "BaseFunction/BaseView/waiting/WaitingView.h"
#include "net/BHAccountClient.h"
#include "net/entities/BHRank.h"
#include "net/entities/BHUser.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Label.h"
#include "screens/social/SocialStyle.h"
#include "screens/social/ranking/RankDetailView.h"

POPUP_CLASS_REGISTER(RankingView);

namespace {
constexpr platform::Size kPanel{323, 432};
constexpr platform::Size kList{323, 262};
// The scroll runs this many milliseconds after the list is filled, on a later main-loop pass than
// the reload.
constexpr int64_t kRankingScrollDelayMs = 50;
}  // namespace

void RankingView::initParam()
{
    PopViewBase::initParam();
    _isTopMode = false;
    // Background touches do not close this popup.
    setIsTouchClose(false);
}

void RankingView::initUI()
{
    PopViewBase::initUI();
    setIsTouchClose(false);
    _panel = std::make_shared<platform::View>(
        platform::Rect{(bounds().size.width - kPanel.width) / 2, (bounds().size.height - kPanel.height) / 2, kPanel.width, kPanel.height});
    auto header = SocialStyle::imageAt("rank_head", {0, 0});
    platform::Size headerSize = header->bounds().size;
    header->setFrame({(kPanel.width - headerSize.width) / 2, 0, headerSize.width, headerSize.height});
    _panel->addSubview(header);
    _lblRank = std::make_shared<platform::Label>(platform::Rect{0, 74, headerSize.width, 36});
    _lblRank->setFont(UiEdition::font(17));
    _lblRank->setTextAlignment(platform::TextAlignment::Center);
    _lblRank->setText(SocialStyle::text("endlessRank"));
    header->addSubview(_lblRank);

    // The list sits 10 points under the header, and kList is as wide as the panel, so rows span
    // the full panel.
    _container = std::make_shared<platform::View>(platform::Rect{{0, header->frame().maxY() + 10}, kList});
    _rankContainer = SocialStyle::listView(
        {{0, 0}, kList}, {kList.width, RankingItem::kHeight}, kReuseIdentifier,
        [] { return RankingItem::initWithFrame({0, 0, kList.width, RankingItem::kHeight}); },
        std::static_pointer_cast<RankingView>(shared_from_this()));
    _container->addSubview(_rankContainer);
    _panel->addSubview(_container);

    auto owner = platform::Owner::of(shared_from_this());
    _btnSwitch = SocialStyle::stripButton({62, 395}, owner, [this](platform::Control&) { btnSwitchClick(); }, SocialStyle::text("endlessTop30"),
                                          "update_reborn_btn", "update_reborn_btn_sel", platform::Color::rgb(81, 106, 26));
    _panel->addSubview(_btnSwitch);
    _panel->addSubview(CreateButton::popButton({kPanel.width - 145, kPanel.height - 37}, owner,
                                               [this](platform::Control&) { btnCloseClick(); }, SocialStyle::text("returnLabel")));
    addSubview(_panel);
    // Starts on the player's own list, which matches the _isTopMode false set in initParam.
    loadMyRankings();
}

void RankingView::loadMyRankings() { load(false); }

void RankingView::loadTopRankings() { load(true); }

void RankingView::load(bool top)
{
    // Any empty-list label left by the list shown before is removed, so fillRankingList can add a
    // fresh one.
    if (_lblEmpty) _lblEmpty->removeFromSuperview();
    _lblEmpty.reset();
    _lblRank->setText(SocialStyle::text(top ? "endlessTop30" : "endlessMyRanking"));
    std::weak_ptr<RankingView> weak = std::static_pointer_cast<RankingView>(shared_from_this());
    // Holds only a weak pointer, so a closed popup is not kept alive by the delayed scroll. The
    // top list scrolls to its first row; the player's list scrolls to the player's own row.
    auto scrollLater = [weak, top] {
        platform::RunLoop::main().after(kRankingScrollDelayMs, [weak, top] {
            auto self = weak.lock();
            if (!self) return;
            if (top) self->scrollToTop();
            else self->scrollToMyRanking();
        });
    };
    const std::optional<Ranks>& held = top ? _top30Rankings : _myRankings;
    // A held list is shown with no request. A failed fetch stores nullopt, so that list is asked
    // for again next time. A list that came back empty is held and shows the empty label instead.
    if (held) {
        fillRankingList(held);
        return scrollLater();
    }
    _waitingView = WaitingView::initWithFrame(_container->bounds());
    _container->addSubview(_waitingView);
    // The switch button is hidden while waiting, so the mode cannot change during a fetch; the
    // list is hidden behind the waiting view.
    _btnSwitch->setHidden(true);
    _rankContainer->setHidden(true);
    auto answer = [weak, top, scrollLater](std::optional<Ranks> list) {
        auto self = weak.lock();
        if (!self) return;
        (top ? self->_top30Rankings : self->_myRankings) = std::move(list);
        if (self->_waitingView) self->_waitingView->removeFromSuperview();
        self->_waitingView.reset();
        self->_btnSwitch->setHidden(false);
        self->_rankContainer->setHidden(false);
        // The answer of a list no longer shown is kept but not drawn.
        if (self->_isTopMode != top) return;
        self->fillRankingList(top ? self->_top30Rankings : self->_myRankings);
        scrollLater();
    };
    if (top) BHAccountClient::shareInstance()->queryTop30Rank(answer);
    else BHAccountClient::shareInstance()->queryMyRanks(answer);
}

void RankingView::fillRankingList(const std::optional<Ranks>& list)
{
    _rankContainer->reloadData();
    // The empty label appears both for a failed fetch (nullopt) and for an empty answer.
    if (list && !list->empty()) return;
    _lblEmpty = std::make_shared<UIVAlignmentLabel>(_container->bounds());
    _lblEmpty->setTextColor(platform::Color::white());
    _lblEmpty->setFont(UiEdition::font(17));
    _lblEmpty->setTextAlignment(platform::TextAlignment::Center);
    _lblEmpty->setText(SocialStyle::text("endlessNoRanking"));
    _container->addSubview(_lblEmpty);
}

void RankingView::scrollToTop()
{
    _rankContainer->layoutIfNeeded();
    // Asks for the first row's rect, which is kHeight tall at y 0.
    _rankContainer->scrollRectToVisible({0, 0, _rankContainer->bounds().size.width, RankingItem::kHeight}, true);
}

void RankingView::scrollToMyRanking()
{
    const auto& list = shownList();
    auto me = BHAccountClient::shareInstance()->me();
    // Does nothing when the list is not held or nobody is signed in. It also does nothing when the
    // loop below finds no row for the player.
    if (!list || !me) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& rank = (*list)[i];
        if (!rank || !rank->user || rank->user->userId != me->userId) continue;
        _rankContainer->layoutIfNeeded();
        // Row i starts at i × kHeight, so the fourth entry (i = 3) starts at y 174.
        _rankContainer->scrollRectToVisible({0, RankingItem::kHeight * i, _rankContainer->bounds().size.width, RankingItem::kHeight}, true);
        return;
    }
}

void RankingView::btnSwitchClick()
{
    SocialStyle::playClick();
    _isTopMode = !_isTopMode;
    // The button names the list a switch would go to, so in top mode it offers the player's
    // ranking.
    _btnSwitch->setButtonText(SocialStyle::text(_isTopMode ? "endlessMyRanking" : "endlessTop30"));
    load(_isTopMode);
}

void RankingView::btnCloseClick()
{
    SocialStyle::playClick();
    closeWithAnimal();
}

void RankingView::onRankingItemClicked(const std::shared_ptr<BHRank>& rank)
{
    // Each tap makes a new detail popup; nothing here closes the ranking.
    auto detail = PopViewBase::create<RankDetailView>();
    detail->setupWith(rank);
    detail->showView();
}

int RankingView::numberOfItems(platform::CollectionView&, int)
{
    const auto& list = shownList();
    // Zero rows while the shown list is not held.
    return list ? static_cast<int>(list->size()) : 0;
}

std::shared_ptr<platform::CollectionViewCell> RankingView::cellForItem(platform::CollectionView& view, platform::IndexPath indexPath)
{
    auto row = std::dynamic_pointer_cast<RankingItem>(view.dequeueReusableCell(kReuseIdentifier, indexPath));
    const auto& list = shownList();
    // A cell that is not a RankingItem, a list that is not held, or an index past the list's end
    // returns the cell unfilled. The cell is null when the cast fails.
    if (!row || !list || indexPath.item >= static_cast<int>(list->size())) return row;
    // The delegate is set on every call, because a dequeued cell may be fresh from the factory and
    // have none yet.
    row->delegate = std::static_pointer_cast<RankingView>(shared_from_this());
    row->setupWithRank((*list)[indexPath.item]);
    return row;
}

std::optional<platform::Size> RankingView::sizeForItem(platform::CollectionView& view, platform::IndexPath)
{
    // Every row is kHeight tall and as wide as the list.
    return platform::Size{view.bounds().size.width, RankingItem::kHeight};
}
