/*
 * Runs the card draw after a won battle. setupWithReward builds the screen and starts
 * animateSence, which pops in the win badge, counts up the experience and fades in the cards. When
 * a card starts to flip, onIconViewFlipBegan deals the won item to it and distinct random items to
 * the others, and the buttons appear two seconds later. A retry spends one crystal and one
 * remaining draw and rebuilds the cards. The close, next-floor and play-again buttons report
 * through closeDelegate.
 */
#include "screens/mall/raffle/RaffleView.h"

#include "BaseFunction/SoundId.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "screens/mall/reward/RaffleIconView.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/RandomHelper.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/battle/BattleReward.h"
#include "model/monster/MonsterCard.h"
#include "model/player/BHShareData.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "model/static/GameFloor.h"
#include "net/GameAnalytics.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Application.h"
#include "screens/tower/quests/BattleTutorialView.h"
#include "BaseFunction/BaseView/PopupClassRegistry.h"

POPUP_CLASS_REGISTER_WITH(RaffleView, [] {
    // A plain won reward, since setupWithReward builds nothing for a missing or lost one.
    auto reward = std::make_shared<BattleReward>();
    reward->isWin = true;
    auto popup = PopViewBase::create<RaffleView>();
    popup->setupWithReward(reward);
    return popup;
});

namespace {
constexpr float kAreaWidth = 320;
constexpr float kAreaHeight = 480;
constexpr int kWinSound = 1;
constexpr int64_t kShowButtonsMs = 2000;
constexpr int64_t kRebuildMs = 500;

std::shared_ptr<platform::ImageView> centredImage(const std::string& name, float y, float shift = 0)
{
    auto view = std::make_shared<platform::ImageView>(ImageService::load(name));
    auto size = view->bounds().size;
    // Centred in the 320-point area, then moved by shift points.
    view->setFrame({(kAreaWidth - size.width) / 2 + shift, y, size.width, size.height});
    return view;
}

bool absentTip(const std::string& key)
{
    // True while the key has never been stored; each first-time tip stores its key after showing,
    // so it appears once.
    return !BHShareData::shareInstance()->getData(key).has_value();
}
}  // namespace

void RaffleView::initUI()
{
    PopViewBase::initUI();
    _isTouchClose = false;
}

void RaffleView::setupWithReward(const std::shared_ptr<BattleReward>& reward)
{
    // A missing or lost reward leaves the popup empty.
    if (!reward || !reward->isWin) return;
    _reward = reward;
    // Each new reward resets the paid redraws to kReRaffles.
    _reRaffleCount = kReRaffles;
    createView();
}

std::shared_ptr<platform::Button> RaffleView::makeButton(platform::Rect frame, const std::string& title,
                                                         void (RaffleView::*action)(platform::View*))
{
    std::weak_ptr<RaffleView> weak = std::static_pointer_cast<RaffleView>(shared_from_this());
    return CreateButton::popButtonWithFrame(frame, platform::Owner::of(weak), [weak, action](platform::Control& sender) {
        // The action is a member pointer called on the locked popup; the closure holds the popup
        // only weakly.
        if (auto self = weak.lock()) ((*self).*action)(&sender);
    }, title);
}

void RaffleView::createView()
{
    refreshBackground();
    auto area = std::make_shared<platform::View>(
        platform::Rect{(bounds().width() - kAreaWidth) / 2, (bounds().height() - kAreaHeight) / 2, kAreaWidth, kAreaHeight});

    _lightContainer = std::make_shared<platform::View>(platform::Rect{0, 0, kAreaWidth, 158});
    _imgBgWinView = centredImage("battle_win_icon_bg", 20, -2);
    _lightContainer->addSubview(_imgBgWinView);
    _imgBgLightView = centredImage("battle_win_light", 7);
    _lightContainer->addSubview(_imgBgLightView);
    _lightContainer->addSubview(centredImage("battle_win_icon", 31));
    // The badge starts at zero scale; animateSence grows it.
    _lightContainer->setTransform(platform::AffineTransform::scale(0, 0));
    area->addSubview(_lightContainer);

    // The experience line exists only for at least 1 experience, so later code checks _lblExp for
    // null.
    if (_reward->rewExp >= 1) {
        const auto format = GameBase::getLocalString("expFormatStr");
        const auto font = UiEdition::font(18);
        const auto first = platform::format(format, {1});
        // Its height comes from the text for the value 1; the label starts with that text and
        // stays hidden until the badge has popped in.
        _lblExp = NumberAnimalLabel::initWithFormat({0, 167, kAreaWidth, TextMeasure::getTextSizeWithStroke(first, font).height},
                                                    _reward->rewExp, format);
        _lblExp->setText(first);
        _lblExp->setFont(font);
        _lblExp->setTextColor(platform::Color::rgb(255, 255, 57));
        _lblExp->setStrokeColor(platform::Color::black(), 1);
        _lblExp->setTextAlignment(platform::TextAlignment::Center);
        _lblExp->setHidden(true);
        area->addSubview(_lblExp);
    }

    _iconContainer = std::make_shared<platform::View>();
    const auto size = createIcons(*_iconContainer);
    _iconContainer->setFrame({(kAreaWidth - size.width) / 2, 180, size.width, size.height});
    // The cards sit at 90% scale inside their container.
    _iconContainer->setTransform(platform::AffineTransform::scale(0.9f, 0.9f));
    area->addSubview(_iconContainer);

    _buttonContainer = std::make_shared<platform::View>(platform::Rect{0, 0, kAreaWidth, kAreaHeight});
    _buttonContainer->setAlpha(0);
    // Buttons stay invisible and untouchable until showButtons, two seconds after a card starts
    // flipping.
    _buttonContainer->setUserInteractionEnabled(false);
    _btnRetry = makeButton({18, 388, 85, 35}, platform::format(GameBase::getLocalString("raffleAgain"), {_reRaffleCount}),
                           &RaffleView::btnRetryClick);
    // The draws left are part of the title: it shrinks to fit the button rather than lose them.
    if (auto* title = dynamic_cast<platform::Label*>(_btnRetry->viewWithTag(CreateButton::kTitleTag)))
        title->setAdjustsFontSizeToFitWidth(true);
    _buttonContainer->addSubview(_btnRetry);

    const auto costText = platform::format(GameBase::getLocalString("buyCost"), {1});
    const auto costFont = UiEdition::font(14);
    const auto costSize = TextMeasure::getTextSize(costText, costFont);
    // Sized from the one-crystal cost text plus 4 points of padding, with the crystal icon 1 point
    // to its right and 2 points higher.
    _lblCost = std::make_shared<UIStrokeLabel>(platform::Rect{18, 425, costSize.width + 4, costSize.height + 4});
    _lblCost->setFont(costFont);
    _lblCost->setText(costText);
    _lblCost->setTextColor(platform::Color::rgb(244, 90, 60));
    _lblCost->setStrokeColor(platform::Color::white(), 1);
    _buttonContainer->addSubview(_lblCost);
    _crystalIcon = std::make_shared<platform::ImageView>(ImageService::load("crystal_element_icon"));
    const auto iconSize = _crystalIcon->bounds().size;
    _crystalIcon->setFrame({_lblCost->frame().maxX() + 1, 425 - 2, iconSize.width, iconSize.height});
    _buttonContainer->addSubview(_crystalIcon);

    _btnRebattle = makeButton({120, 388, 85, 35}, GameBase::getLocalString("playAgainInfo"), &RaffleView::btnRebattleClick);
    // Play-again is only enabled when isNewer is 0.
    _btnRebattle->setEnabled(GameData::shareInstance()->isNewer == 0);
    _buttonContainer->addSubview(_btnRebattle);

    _btnNext = makeButton({222, 388, 85, 35}, GameBase::getLocalString("battleNextFloor"), &RaffleView::btnNextClick);
    _btnNext->setBackgroundImage(ImageService::load("update_reborn_btn"));
    _btnNext->setBackgroundImage(ImageService::load("update_reborn_btn_sel"), platform::ControlState::Highlighted);
    if (auto* title = dynamic_cast<UIStrokeLabel*>(_btnNext->viewWithTag(CreateButton::kTitleTag)))
        title->setStrokeColor(platform::Color::rgb(81, 106, 26), 2);
    auto floor = GameInfo::shareInstance()->getGameFloor(_reward->floorId, GameData::shareInstance()->towerType);
    // Next floor needs a floor, found for this reward's floor and tower type, that passes
    // checkCanNext.
    _btnNext->setEnabled(floor && floor->checkCanNext());
    _buttonContainer->addSubview(_btnNext);

    std::weak_ptr<RaffleView> weak = std::static_pointer_cast<RaffleView>(shared_from_this());
    _btnClose = CreateButton::popCloseButton(28, static_cast<int>(kAreaWidth) - 50, platform::Owner::of(weak),
                                             [weak](platform::Control& sender) {
                                                 if (auto self = weak.lock()) self->btnOKClick(&sender);
                                             });
    _buttonContainer->addSubview(_btnClose);
    area->addSubview(_buttonContainer);
    addSubview(area);
    animateSence();
}

platform::Size RaffleView::createIcons(platform::View& container)
{
    const float size = RaffleIconView::cardSize();
    auto self = std::static_pointer_cast<RaffleView>(shared_from_this());
    // Old cards are dropped from the list so a rebuild holds only the new ones; delayRebuild
    // removes their views.
    cards_.clear();
    for (int index = 0; index < kCards; ++index) {
        auto card = RaffleIconView::raffleIconView();
        // Three columns on a (size + 20) by (size + 10) pitch: with size 80, card 4 lands at
        // column 1, row 1, at x 110, y 95, and the returned size is 300 by 180.
        card->setFrame({static_cast<float>(index % 3) * (size + 20) + 10, static_cast<float>(index / 3) * (size + 10) + 5, size, size});
        card->setHidden(true);
        card->setDelegate(self);
        container.addSubview(card);
        cards_.push_back(card);
    }
    return {3 * (size + 20), 2 * (size + 10)};
}

void RaffleView::animateSence()
{
    auto self = std::static_pointer_cast<RaffleView>(shared_from_this());
    // A 0.3-second overshoot to 120%, then 0.1 seconds back to full size; only then do the
    // experience count and the cards start.
    platform::View::animate(0.3, [&] { _lightContainer->setTransform(platform::AffineTransform::scale(1.2f, 1.2f)); }, [self](bool) {
        platform::View::animate(0.1, [&] { self->_lightContainer->setTransform(platform::AffineTransform::identity()); },
                                [self](bool) {
                                    if (self->_lblExp) {
                                        self->_lblExp->setHidden(false);
                                        self->_lblExp->updateToCurrentNumber();
                                    }
                                    self->showIcon();
                                });
    });
}

void RaffleView::showIcon()
{
    auto self = std::static_pointer_cast<RaffleView>(shared_from_this());
    for (const auto& card : cards_) {
        card->setTransform(platform::AffineTransform::scale(0.5f, 0.5f));
        card->setAlpha(0);
        card->setHidden(false);
        platform::View::animate(
            0.5,
            [&] {
                card->setTransform(platform::AffineTransform::identity());
                card->setAlpha(1);
            },
            [self](bool) {
                // Every card's completion runs this, but the first one stores the key, so the tip
                // shows once.
                if (!absentTip("IsFirstRaffle")) return;
                BattleTutorialView::showTip({}, platform::format(GameBase::getLocalString("firstRaffleTip", 5), {5}));
                BHShareData::shareInstance()->setData("IsFirstRaffle", false, false);
            });
    }
}

void RaffleView::setRaffleIconView(RaffleIconView& view, const BattleRewardItem* item, bool isGot)
{
    if (!item) return;
    auto& reward = *_reward;
    const int32_t value = item->RewardItemValue;
    const int32_t type = item->RewardItemType;
    // Writes into the reward only for the won card; the other cards just display their item.
    switch (type) {
    case 1:
        view.setupWithChip(value);
        if (isGot) reward.rewChip = value;
        break;
    case 2:
        view.setupWithCrystal(value);
        if (isGot) reward.rewCrystal = value;
        break;
    case 3:
        view.setupWithHealPotion(value);
        if (isGot) reward.rewPotion = value;
        break;
    case 4:
        view.setupWithGroupHealPotion(value);
        if (isGot) reward.rewGroupPotion = value;
        break;
    case 5:
        view.setupWithRebornPotion(value);
        if (isGot) reward.rewRebornPotion = value;
        break;
    case 6: {
        // A monster the boxes do not hold keeps its own identifier.
        auto card = GameData::shareInstance()->getMonsterCard(value);
        view.setupWithMonsterCard(card, isGot);
        if (isGot) reward.rewMonsterCard = card ? card->monsterId : value;
        break;
    }
    case 7:
        // Doubled rewards show the rune with a count of 2.
        view.setupWithRune(value, reward.isDouble ? 2 : 1);
        if (isGot) reward.rewRune = value;
        break;
    case 8: case 9: case 10: case 11: case 12: {
        // Types 8 to 12 map to power 1 to 5 and energy slots 1 to 5: type 10 shows power 3 and
        // fills rewEnergy3.
        view.setupWithPower(type - 7, value);
        int32_t* energies[] = {&reward.rewEnergy1, &reward.rewEnergy2, &reward.rewEnergy3, &reward.rewEnergy4, &reward.rewEnergy5};
        if (isGot) *energies[type - 8] = value;
        break;
    }
    case 13:
        view.setupWithDust(value);
        if (isGot) reward.rewDust = value;
        break;
    case 14:
        view.setupWithRecipe();
        if (isGot) {
            reward.recipeIdentifier = reward.getRecipeIdentifier(value);
            // A won recipe makes the next retry regenerate the reward's items.
            _isResetItem = true;
        }
        break;
    case 15:
        view.setupWithInvinciblePotion(value);
        if (isGot) reward.rewInvinciblePotion = value;
        break;
    case 17:
        view.setupWithSoul(value);
        if (isGot) reward.rewSoul = value;
        break;
    // Other types, 16 among them, leave the card as it is, though a won one still opens the
    // reward.
    default:
        break;
    }
    if (isGot) reward.doOpened();
}

void RaffleView::onIconViewFlipBegan(RaffleIconView* view)
{
    // Blocks further touches on the cards until delayRebuild re-enables them.
    _iconContainer->setUserInteractionEnabled(false);
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    const auto wonIndex = _reward->getRewardItemIndex();
    // The other cards draw from the list the won item came from, whatever opening the reward does.
    const std::vector<BattleRewardItem> items = _reward->rewardItems;
    // Without a won index the flipping card is left unset.
    if (wonIndex) setRaffleIconView(*view, &items[*wonIndex], true);

    std::vector<size_t> pool;
    for (size_t index = 0; index < items.size(); ++index) pool.push_back(index);
    auto self = std::static_pointer_cast<RaffleView>(shared_from_this());
    for (const auto& card : cards_) {
        if (card.get() == view) continue;
        while (!pool.empty()) {
            // Draws indices without replacement, skipping the won one, so the other cards show
            // distinct items; a card reached after the pool is empty keeps no item.
            const auto pick = static_cast<size_t>(RandomHelper::getRawByRange(0, static_cast<int32_t>(pool.size()) - 1));
            const size_t itemIndex = pool[pick];
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
            if (wonIndex && itemIndex == *wonIndex) continue;
            setRaffleIconView(*card, &items[itemIndex], false);
            break;
        }
        platform::View::animate(
            0.5,
            [&] {
                card->setTransform(platform::AffineTransform::scale(0.8f, 0.8f));
                card->setAlpha(0.2f);
            },
            [card](bool) { card->flip(); });
    }
    // The buttons appear two seconds after the draw, on a timer that doesn't wait for the flips.
    platform::RunLoop::main().after(kShowButtonsMs, [self] { self->showButtons(); });
}

void RaffleView::onIconViewFlipEnd(RaffleIconView* view)
{
    if (view->isChip()) showFirstTip("isFirstChip", GameBase::getLocalString("firstChipTip"));
    else if (view->isRecipe()) BattleTutorialView::showTip({}, GameBase::getLocalString("newRecipeLearned"));
    else if (view->isDust()) showFirstTip("isFirstDust", GameBase::getLocalString("dustDesc"));
    else if (view->isSoul()) showFirstTip("isFirstSoul", GameBase::getLocalString("productDescription15"));
    else _canShowCloseTip = true;
}

void RaffleView::showFirstTip(const std::string& key, const std::string& message)
{
    if (!absentTip(key)) return;
    BattleTutorialView::showTip({}, message);
    BHShareData::shareInstance()->setData(key, false, false);
}

void RaffleView::showButtons()
{
    auto* retry = dynamic_cast<PopButton*>(_btnRetry.get());
    // With no draws left the button shows its count-free title and is disabled.
    if (_reRaffleCount < 1) {
        if (retry) retry->setButtonText(GameBase::getLocalString("raffleAgainWithoutArg"));
        _btnRetry->setEnabled(false);
    } else if (retry) {
        retry->setButtonText(platform::format(GameBase::getLocalString("raffleAgain"), {_reRaffleCount}));
    }
    // Too few crystals also disables it and swaps the cost line for a not-enough message without
    // the icon.
    if (GameData::shareInstance()->getToken() < 1) {
        _btnRetry->setEnabled(false);
        _lblCost->setText(GameBase::getLocalString("crystalNotEnough"));
        _crystalIcon->setHidden(true);
    }
    _buttonContainer->setUserInteractionEnabled(true);
    auto self = std::static_pointer_cast<RaffleView>(shared_from_this());
    platform::View::animate(0.5, [&] { _buttonContainer->setAlpha(1); }, [self](bool) { self->showTutorialCloseIfNeeded(); });
}

void RaffleView::showTutorialCloseIfNeeded()
{
    // Shown once, and only after a flip ended on an item without its own tip.
    if (!_canShowCloseTip || !absentTip("RaffleCloseTutorial")) return;
    BHShareData::shareInstance()->setData("RaffleCloseTutorial", true, false);
    auto host = ViewManager::shareInstance()->NavigationController()->view();
    // The tip's rect is the close button converted into the navigation controller's view.
    BattleTutorialView::showTip(_btnClose->convertRectToView(_btnClose->bounds(), host.get()),
                                GameBase::getLocalString("closeFirstInfo"));
}

void RaffleView::btnRetryClick(platform::View*)
{
    // The button was enabled for the crystals held when it appeared; they may have been spent since.
    auto data = GameData::shareInstance();
    // A press with no draws left or no crystals does nothing, not even the click sound.
    if (data->getToken() < 1 || _reRaffleCount < 1)
        return;
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    if (_isResetItem) {
        _isResetItem = false;
        _reward->genRewardItems();
    }
    GameAnalytics::shareInstance()->battleLottery(_reward->floorId);
    // One crystal and one draw are spent before any animation starts.
    data->setToken(data->getToken() - 1);
    --_reRaffleCount;
    _buttonContainer->setUserInteractionEnabled(false);
    platform::View::animate(0.5, [&] { _buttonContainer->setAlpha(0); });
    for (const auto& card : cards_) {
        platform::View::animate(0.5, [&] {
            card->setTransform(platform::AffineTransform::scale(0.5f, 0.5f));
            card->setAlpha(0);
        });
    }
    auto self = std::static_pointer_cast<RaffleView>(shared_from_this());
    // Cards fade for 0.5 seconds, and the rebuild runs after the same 500 ms.
    platform::RunLoop::main().after(kRebuildMs, [self] { self->delayRebuild(); });
}

void RaffleView::delayRebuild()
{
    // Removing the old views first keeps the container from stacking two sets of cards.
    for (const auto& card : cards_) card->removeFromSuperview();
    createIcons(*_iconContainer);
    showIcon();
    _iconContainer->setUserInteractionEnabled(true);
}

void RaffleView::closeWith(bool isNext, bool isRebattle)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    // The popup doesn't close itself here; the listener decides from the flags: play-again passes
    // true, true, next floor true, false, and close false, false.
    if (auto listener = closeDelegate()) listener->onCloseButtonClicked(isNext, isRebattle);
}

void RaffleView::btnRebattleClick(platform::View*) { closeWith(true, true); }
void RaffleView::btnNextClick(platform::View*) { closeWith(true, false); }
void RaffleView::btnOKClick(platform::View*) { closeWith(false, false); }

void RaffleView::showView()
{
    // Sound 1 for a win, 0 otherwise.
    SoundEngine::shareInstance()->playSound(_reward && _reward->isWin ? kWinSound : 0);
    PopViewBase::showView();
    rotateWinBg();
    std::weak_ptr<RaffleView> weak = std::static_pointer_cast<RaffleView>(shared_from_this());
    // The light rotation restarts each time the app becomes active; the observer is removed in
    // removeFromSuperview.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak), platform::Application::kDidBecomeActive,
                                                              [weak](const platform::Notification&) {
                                                                  if (auto self = weak.lock()) self->rotateWinBg();
                                                              });
}

void RaffleView::rotateWinBg()
{
    if (_imgBgLightView) AnimationHelper::animateRotate(_imgBgLightView);
}

void RaffleView::removeFromSuperview()
{
    // Holds this object until the observer is removed after the base removal.
    auto self = shared_from_this();
    PopViewBase::removeFromSuperview();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}
