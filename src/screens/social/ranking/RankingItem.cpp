/*
 * Builds and fills one ranking row cell. initWithFrame makes the cell and runs build once, which
 * lays out every fixed subview on a single button. setupWithRank then rewrites the row for
 * whatever rank it is handed, so a reused cell shows nothing left from an earlier rank. Medal
 * images and the place number label are made lazily the first time a row needs them, and after
 * that they are only hidden or shown. A tap on the button goes to the delegate with the rank that
 * was set last.
 */
#include "screens/social/ranking/RankingItem.h"

#include "BaseFunction/BaseView/button/PopButton.h"
#include "net/BHAccountClient.h"
#include "net/entities/BHRank.h"
#include "net/entities/BHUser.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Label.h"
#include "screens/social/SocialStyle.h"
#include "screens/social/account/HeadImageView.h"

std::shared_ptr<RankingItem> RankingItem::initWithFrame(platform::Rect frame)
{
    auto row = std::make_shared<RankingItem>(frame);
    row->build();
    return row;
}

void RankingItem::build()
{
    auto background = SocialStyle::image("rank_item_bg");
    // With no background image the button takes the cell's whole bounds. Either way it is centred
    // in the cell, so a 300-wide image in a 323-wide cell sits at x 11.5.
    platform::Size size = background ? background->size() : bounds().size;
    _button = std::make_shared<PopButton>(platform::Rect{(bounds().size.width - size.width) / 2, (bounds().size.height - size.height) / 2,
                                                         size.width, size.height});
    auto backgroundView = std::make_shared<platform::ImageView>(_button->bounds());
    backgroundView->setImage(background);
    _button->addSubview(backgroundView);
    // The owner ties the target to this cell's lifetime. The handler reports the rank held when
    // the tap happens, not the one held at build time.
    _button->addTarget(platform::ControlEvent::TouchUpInside, [this](platform::Control&) { onClick(); },
                       platform::Owner::of(shared_from_this()));
    _lightView = SocialStyle::imageAt("rank_item_me", {-5, -6.5f});
    _lightView->setHidden(true);
    _button->addSubview(_lightView);
    _photoView = SocialStyle::addHead(*_button, {30, 7, 33, 33}, nullptr);
    _lblNickName = SocialStyle::label({70, 9, 85, 14}, platform::Color::black(), UiEdition::font(13));
    _lblLevel = SocialStyle::label({70, 26, 150, 12}, platform::Color::rgb(160, 28, 17), UiEdition::font(13));
    _lblFloor = SocialStyle::label({size.width - 90, 4, 85, size.height / 2}, platform::Color::black(), UiEdition::font(12));
    _lblCombo = SocialStyle::label({size.width - 90, 18, 85, size.height / 2}, platform::Color::black(), UiEdition::font(12));
    for (auto& label : {_lblNickName, _lblLevel, _lblFloor, _lblCombo}) _button->addSubview(label);
    addSubview(_button);
}

std::shared_ptr<platform::ImageView>& RankingItem::medal(int place)
{
    static const char* const kMedals[] = {"rank_first", "rank_second", "rank_third"};
    // Returns a reference to the member itself, so the lazy creation below stores the new view in
    // that slot. Only places 1 to 3 may be passed, because kMedals has no entry beyond the third.
    std::shared_ptr<platform::ImageView>& view = place == 1 ? _firstImageView : place == 2 ? _secondImageView : _thirdImageView;
    if (!view) {
        view = SocialStyle::imageAt(kMedals[place - 1], {-5, -5});
        _button->addSubview(view);
    }
    return view;
}

std::shared_ptr<platform::ImageView> RankingItem::shownMedal() const
{
    // Reports the first medal that exists and is visible; setupWithRank leaves at most one of them
    // shown.
    for (auto* view : {&_firstImageView, &_secondImageView, &_thirdImageView})
        if (*view && !(*view)->isHidden()) return *view;
    return nullptr;
}

void RankingItem::setupWithRank(const std::shared_ptr<BHRank>& shown)
{
    rank = shown;
    auto user = shown ? shown->user : nullptr;
    auto me = BHAccountClient::shareInstance()->me();
    // The row is lit only when both the signed-in player and the row's user exist and share a user
    // id.
    _lightView->setHidden(!(me && user && me->userId == user->userId));
    // Everything that depends on the place is hidden first, because a recycled cell may still show
    // the previous rank's medal or number.
    for (auto* view : {&_firstImageView, &_secondImageView, &_thirdImageView})
        if (*view) (*view)->setHidden(true);
    if (_lblIndex) _lblIndex->setHidden(true);
    // A null rank falls to place 0, which is outside 1 to 3 and so shows the number 0.
    int32_t place = shown ? shown->rank : 0;
    if (place >= 1 && place <= 3) {
        medal(place)->setHidden(false);
    } else {
        if (!_lblIndex) {
            // The number label spans the cell height to the left of the head and shrinks its font
            // so long numbers fit in 23 points.
            _lblIndex = SocialStyle::label({5, 0, 23, _button->bounds().size.height}, platform::Color::black(), UiEdition::font(14));
            _lblIndex->setTextAlignment(platform::TextAlignment::Center);
            _lblIndex->setAdjustsFontSizeToFitWidth(true);
            _button->addSubview(_lblIndex);
        }
        _lblIndex->setHidden(false);
        _lblIndex->setText(platform::format("%d", {place}));
    }
    _photoView->setupWithHead(user ? user->head() : nullptr, SocialStyle::image("default_head"));
    // A missing user gives an empty name and level 0; a missing rank gives floor and combo 0.
    _lblNickName->setText(user ? user->nickName : "");
    _lblLevel->setText(platform::format("Lv.%d", {user ? user->level : 0}));
    _lblFloor->setText(platform::format(SocialStyle::text("endlessMaxFloor"), {shown ? shown->floor : 0}));
    _lblCombo->setText(platform::format(SocialStyle::text("endlessMaxCombo"), {shown ? shown->maxCombo : 0}));
}

void RankingItem::onClick()
{
    // Nothing happens if the delegate has already gone.
    if (auto d = delegate.lock()) d->onRankingItemClicked(rank);
}
