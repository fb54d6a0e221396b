/*
 * Draws one recipe row and keeps its single visible action in step with the recipe's state.
 * buildView creates the fixed subviews once. setupWithRecipe then fills the name colour and either
 * the description or the attack/HP preview, and ends in updateRecipeState. That method hides every
 * action control and shows exactly one: learn for an unowned recipe, a countdown button while
 * mixing, collect when done, a full-stars label for a maxed card, and mix otherwise. The learn,
 * jump and collect buttons are created on first need and then reused, and every popup callback
 * holds the row only weakly.
 */
#include "screens/lab/alchemy/AlchemistItemView.h"

#include "BaseFunction/BHTimeSpan.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/alchemy/BHAlchemist.h"
#include "model/alchemy/BHRecipe.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "screens/lab/alchemy/MixRecipeView.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "screens/lab/monster/RecipeIconView.h"

namespace {
const platform::Color kAlchemistTextColor = platform::Color::rgb(83, 82, 83);
// Every action control and the full-stars label share this one frame, so they overlap and only one
// may be visible at a time.
const platform::Rect kButtonFrame{245, 32, 64, 35};
// A collected card at this star level cannot be mixed again. Its stats show without the "→ next"
// preview, and the full-stars label replaces the mix button.
constexpr int kFullStars = 5;
// The plate under a name reaches this far past it and keeps its rounded ends.
constexpr float kNamePlateMargin = 4;
constexpr float kNamePlateCap = 8;
}  // namespace

// Construction and building are split because buildView calls self(), and shared_from_this works
// only once the object is already owned by a shared_ptr.
std::shared_ptr<AlchemistItemView> AlchemistItemView::initWithFrame(platform::Rect frame)
{
    auto row = std::make_shared<AlchemistItemView>(frame);
    row->buildView();
    return row;
}

std::shared_ptr<AlchemistItemView> AlchemistItemView::self()
{
    // The cast is unchecked, which is sound here because only an AlchemistItemView ever reaches
    // this.
    return std::static_pointer_cast<AlchemistItemView>(shared_from_this());
}

void AlchemistItemView::buildView()
{
    const platform::Size size = bounds().size;
    const bool english = UiEdition::isEnVersion();
    auto background = std::make_shared<platform::ImageView>(ImageService::load("dungeon_list_item_bg"));
    const platform::Size bg = background->bounds().size;
    // The background is centred vertically and pushed 28 points right of centre. For example, a
    // 320-wide row with a 256-wide image gives x = 32 + 28 = 60.
    background->setFrame({(size.width - bg.width) / 2 + 28, (size.height - bg.height) / 2, bg.width, bg.height});
    addSubview(background);
    _iconView = RecipeIconView::recipeIconView();
    // On a phone the icon is a 96-point square, the same as the row height used by the list.
    const float side = platform::Device::current().isTablet() ? 174 : 96;
    _iconView->setFrame({4, 0, side, side});
    addSubview(_iconView);
    _namePlate = std::make_shared<platform::ImageView>();
    _namePlate->setImage(ImageService::loadStretchable("alchemist_item_name_plate", kNamePlateCap, kNamePlateCap));
    addSubview(_namePlate);
    _txtName = std::make_shared<platform::Label>(platform::Rect{104, 24, 138, 16});
    _txtName->setFont(platform::Font::boldSystemFont(12));
    _txtName->setTextColor(platform::Color::black());
    _txtName->setBackgroundColor(platform::Color::clear());
    // The rarity colours start at white: a dark outline keeps every name readable on the light row.
    _txtName->setOutline(platform::Color::rgb(40, 34, 30), 1);
    // English names shrink to fit the 138-point label instead of being cut off.
    if (english) _txtName->setAdjustsFontSizeToFitWidth(true);
    addSubview(_txtName);
    _labDesc = std::make_shared<platform::Label>(platform::Rect{105, 39, 140, 35});
    _labDesc->setFont(english ? platform::Font(UiEdition::kEnglishFont, 10) : platform::Font::systemFont(9));
    _labDesc->setTextColor(kAlchemistTextColor);
    _labDesc->setNumberOfLines(0);
    _labDesc->setBackgroundColor(platform::Color::clear());
    addSubview(_labDesc);
    // This shares its area with the description label, and setupWithRecipe shows only one of the
    // two.
    _cardInfoContainer = platform::View::make(platform::Rect{105, 41.5f, 138, 30});
    auto attackIcon = std::make_shared<platform::ImageView>(ImageService::load("lab_icon_attack"));
    attackIcon->setFrame({0, 3, 12, 11});
    _cardInfoContainer->addSubview(attackIcon);
    _labAttack = CreateLable::CreateSimpleLable({21, 3, 100, 10}, kAlchemistTextColor, 11, "", false, platform::TextAlignment::Left);
    _cardInfoContainer->addSubview(_labAttack);
    auto hpIcon = std::make_shared<platform::ImageView>(ImageService::load("lab_icon_hp"));
    hpIcon->setFrame({0, 18, 11, 9});
    _cardInfoContainer->addSubview(hpIcon);
    _labHp = CreateLable::CreateSimpleLable({21, 18, 100, 10}, kAlchemistTextColor, 11, "", false, platform::TextAlignment::Left);
    _cardInfoContainer->addSubview(_labHp);
    addSubview(_cardInfoContainer);
    std::weak_ptr<AlchemistItemView> weakSelf = self();
    // The owner is given only a weak pointer, so the button does not hold alive the row it sits
    // in.
    _btnMix = CreateButton::popSmallButtonWithFrame(kButtonFrame, platform::Owner::of(weakSelf), [this](platform::Control&) { btnMixClick(); },
                                                    GameBase::getLocalString("makeBtnText"));
    addSubview(_btnMix);
    _labFull = std::make_shared<platform::Label>(kButtonFrame);
    _labFull->setText(GameBase::getLocalString("maxStar"));
    _labFull->setFont(english ? platform::Font(UiEdition::kEnglishFont, 13) : platform::Font::systemFont(12));
    _labFull->setTextColor(platform::Color::rgb(194, 14, 27));
    _labFull->setTextAlignment(platform::TextAlignment::Center);
    _labFull->setNumberOfLines(0);
    _labFull->setBackgroundColor(platform::Color::clear());
    addSubview(_labFull);
}

// Builds a button at the shared action frame that calls the given member function when tapped, and
// adds it to the row. Callers create each lazy button only once and keep it.
std::shared_ptr<PopButton> AlchemistItemView::makeButton(const char* titleKey, void (AlchemistItemView::*action)())
{
    std::weak_ptr<AlchemistItemView> weakSelf = self();
    auto button = CreateButton::popButtonWithFrame(kButtonFrame, platform::Owner::of(weakSelf), [this, action](platform::Control&) { (this->*action)(); },
                                                   GameBase::getLocalString(titleKey));
    addSubview(button);
    return button;
}

// Rows are reused by the list, so both the description and the card stats are hidden first.
// Otherwise a row that last showed a card would keep its stats when given a potion.
void AlchemistItemView::setupWithRecipe(const std::shared_ptr<BHRecipe>& recipe)
{
    _recipe = recipe;
    _labDesc->setHidden(true);
    _cardInfoContainer->setHidden(true);
    auto info = GameInfo::shareInstance();
    // The name is black unless a rune or card entry exists and getRarityColor yields a value.
    // Potions therefore stay black, which is why their name plate is hidden.
    platform::Color nameColor = platform::Color::black();
    if (recipe->type == BHRecipe::runeType) {
        if (auto rune = info->getGameRune(recipe->referenceId)) nameColor = GameMonsterImage::getRarityColor(rune->rarity).value_or(nameColor);
    } else if (recipe->type == BHRecipe::cardType) {
        if (auto monster = info->getGameMonster(recipe->referenceId))
            nameColor = GameMonsterImage::getRarityColor(monster->rarity).value_or(nameColor);
    }
    _txtName->setTextColor(nameColor);
    _iconView->setIsNew(recipe->isNew());
    if (recipe->type != BHRecipe::cardType) {
        _labDesc->setHidden(false);
        _labDesc->setText(recipe->desc);
    } else {
        _cardInfoContainer->setHidden(false);
        auto card = GameData::shareInstance()->getMonsterCard(recipe->referenceId);
        auto extend = GameData::extendInstance();
        // at(star) fetches the card's battle stats at the given star level.
        auto at = [&](int star) { return extend->getMonsterBattleInfo(recipe->referenceId, 0, star); };
        // An uncollected card previews its star-0 stats. A collected card at 3 stars shows "atk(3)
        // → atk(4)", and one at 5 shows only atk(5).
        const bool held = card && card->MonsterCardState == MonsterCard::stateCollected;
        auto now = at(held ? card->star : 0);
        if (held && card->star < kFullStars) {
            auto next = at(card->star + 1);
            _labAttack->setText(platform::format("%d → %d", {now->getAttack(), next->getAttack()}));
            _labHp->setText(platform::format("%d → %d", {now->getHp(), next->getHp()}));
        } else {
            _labAttack->setText(std::to_string(now->getAttack()));
            _labHp->setText(std::to_string(now->getHp()));
        }
    }
    updateRecipeState();
}

// The lazy buttons may still be null here, hence the check. This is also the entry point the popup
// calls when the alchemist reports a state change.
void AlchemistItemView::updateRecipeState()
{
    for (auto* control : {static_cast<platform::View*>(_btnMix.get()), static_cast<platform::View*>(_btnUnlock.get()),
                          static_cast<platform::View*>(_btnJump.get()), static_cast<platform::View*>(_btnDone.get()),
                          static_cast<platform::View*>(_labFull.get())})
        if (control) control->setHidden(true);
    // Without a recipe every action stays hidden.
    if (!_recipe) return;
    _txtName->setText(_recipe->isOwn() ? _recipe->name
                                       : platform::format("%@ %@", {_recipe->name, GameBase::getLocalString("formulaLabel")}));
    if (UiEdition::isEnVersion()) _txtName->setAdjustsFontSizeToFitWidth(true);
    // A rarity colour reads on the deep plate; a potion's black name reads on the row.
    const float nameWidth = std::min(_txtName->bounds().width(), TextMeasure::getTextSize(_txtName->text(), _txtName->font()).width);
    _namePlate->setFrame({104 - kNamePlateMargin, 23, nameWidth + 2 * kNamePlateMargin, 18});
    _namePlate->setHidden(_recipe->type == BHRecipe::potionType);
    // An unowned recipe shows the generic recipe icon and the learn button, and returns before the
    // real icon is set.
    if (!_recipe->isOwn()) {
        _iconView->setup(ImageService::load("icon_recipe"), "");
        if (!_btnUnlock) _btnUnlock = makeButton("learnLabel", &AlchemistItemView::btnLearnClick);
        _btnUnlock->setHidden(false);
        return;
    }
    if (_recipe->type == BHRecipe::cardType)
        _iconView->setupWithMonsterCard(_recipe->referenceId);
    else if (_recipe->type == BHRecipe::runeType)
        _iconView->setupWithRune(_recipe->referenceId);
    else
        _iconView->setup(ImageService::load(_recipe->identifier), "");
    // The font of the jump button's title is set only when the button is created, because the
    // button is reused afterwards.
    if (_recipe->isMixing()) {
        if (!_btnJump) {
            _btnJump = makeButton("btnJumpText", &AlchemistItemView::btnJumpClick);
            if (auto* title = dynamic_cast<platform::Label*>(_btnJump->viewWithTag(PopButton::kTitleTag)))
                title->setFont(UiEdition::font(12, 12, UiEdition::kTrebuchet));
        }
        // The countdown text is filled before the button is shown, so stale time is never visible.
        updateMixProgress();
        _btnJump->setHidden(false);
        return;
    }
    // The collect button's images and title stroke are likewise set only at creation.
    if (_recipe->isDone()) {
        if (!_btnDone) {
            _btnDone = makeButton("completedLabel", &AlchemistItemView::btnDoneClick);
            _btnDone->setBackgroundImage(ImageService::load("update_reborn_btn"));
            _btnDone->setBackgroundImage(ImageService::load("update_reborn_btn_sel"), platform::ControlState::Highlighted);
            if (auto* title = dynamic_cast<UIStrokeLabel*>(_btnDone->viewWithTag(PopButton::kTitleTag)))
                title->setStrokeColor(platform::Color::rgb(81, 106, 26), 2);
        }
        _btnDone->setHidden(false);
        return;
    }
    // Only cards have a star limit, so runes and potions always fall through to the mix button.
    auto card = _recipe->type == BHRecipe::cardType ? GameData::shareInstance()->getMonsterCard(_recipe->referenceId) : nullptr;
    if (card && card->star >= kFullStars)
        _labFull->setHidden(false);
    else
        _btnMix->setHidden(false);
}

void AlchemistItemView::updateMixProgress()
{
    // Pulls the remaining time from the alchemist. It does nothing until the jump button exists or
    // while the recipe is not mixing.
    if (_btnJump && _recipe && _recipe->isMixing()) updateMixProgress(BHAlchemist::shareInstance()->getMixProgress(_recipe));
}

void AlchemistItemView::updateMixProgress(double seconds)
{
    // The popup pushes ticks through this overload. Before the jump button exists, a tick is
    // dropped.
    if (_btnJump) _btnJump->setButtonText(BHTimeSpan::fromInterval(seconds)->toString());
}

void AlchemistItemView::navigateField()
{
    // The delegate is weak, so a row outliving the lab simply does nothing.
    if (auto delegate = _delegate.lock()) delegate->navigateField();
}

void AlchemistItemView::offerMall()
{
    std::weak_ptr<AlchemistItemDelegate> delegate = _delegate;
    PopMsgView::initPopWithData(GameBase::getLocalString("navigateMarket"))->showView([delegate](int answer) {
        // Only answer 1 leads on to the mall.
        if (answer != 1) return;
        if (auto target = delegate.lock()) target->navigateMall();
    });
}

void AlchemistItemView::btnLearnClick()
{
    SoundEngine::shareInstance()->playSound(4);
    auto alchemist = BHAlchemist::shareInstance();
    // When the alchemist refuses the unlock, the tap only plays the sound.
    if (!alchemist->canUnlock(_recipe)) return;
    const std::string text = platform::format(GameBase::getLocalString("recipeLearnInfo"), {_recipe->name, _recipe->name});
    std::weak_ptr<AlchemistItemView> weakSelf = self();
    // The recipe is captured by value, so the purchase is for the recipe shown when the popup
    // opened, even if the row has been reused since.
    auto recipe = _recipe;
    PopMsgView::initCostCrystalPop(text, recipe->unlockPrice)->showView([weakSelf, recipe](int answer) {
        auto self = weakSelf.lock();
        if (answer != 1 || !self) return;
        // If the purchase succeeds, the row is rebuilt for that recipe. If it fails, the mall
        // offer is shown.
        if (BHAlchemist::shareInstance()->buy(recipe))
            self->setupWithRecipe(recipe);
        else
            self->offerMall();
    });
}

void AlchemistItemView::btnMixClick()
{
    SoundEngine::shareInstance()->playSound(4);
    auto popup = PopViewBase::create<MixRecipeView>();
    // The row itself receives the mix popup's callbacks.
    popup->setMixDelegate(std::static_pointer_cast<MixRecipeDelegate>(self()));
    popup->setupWithRecipe(_recipe);
    popup->showView();
    // The tutorial is told to move on, with the row as the notification's object.
    platform::NotificationCenter::defaultCenter().post("NotifyToturialNext", shared_from_this());
}

void AlchemistItemView::btnJumpClick()
{
    SoundEngine::shareInstance()->playSound(4);
    // The price is fixed from the remaining time at the moment of the tap, not when the player
    // confirms.
    const int price = BHAlchemist::getJumpCrystal(BHAlchemist::shareInstance()->getMixProgress(_recipe));
    std::weak_ptr<AlchemistItemView> weakSelf = self();
    auto recipe = _recipe;
    PopMsgView::initCostCrystalPop(platform::format(GameBase::getLocalString("upUseTokenMsg", price), {price}), price)->showView([weakSelf, recipe](int answer) {
        auto self = weakSelf.lock();
        if (answer != 1 || !self) return;
        if (!BHAlchemist::shareInstance()->jumpMix(recipe)) self->offerMall();
    });
}

void AlchemistItemView::btnDoneClick()
{
    SoundEngine::shareInstance()->playSound(4);
    auto recipe = _recipe;
    // The reward is granted before the card is read, so the message key depends on the card's star
    // level after the reward.
    BHAlchemist::shareInstance()->reward(recipe);
    std::string key = "youGotInfo3";
    if (recipe->type == BHRecipe::cardType) {
        auto card = GameData::shareInstance()->getMonsterCard(recipe->referenceId);
        key = card && card->star >= 1 ? "UpgradeMsgInfo" : "youGotInfo1";
        // Only card rows are rebuilt here, because only their stats change with the reward.
        setupWithRecipe(recipe);
    } else if (recipe->type == BHRecipe::potionType) {
        key = "youGotInfo2";
    }
    PopMsgView::initWithSure(platform::format(GameBase::getLocalString(key), {recipe->name}))->showView();
}
