/*
 * Builds the card detail panel. It lays a translucent black backdrop, then either slot-mode
 * controls (update, reborn and clear buttons, level bonus, live stats) or call-mode controls (full
 * picture, call button or a label in its place, mix materials, decompose button). After that it
 * adds a shared header of rarity badge, attack type, name and level, plus a skill row placed by a
 * per-mode ModeLayout. initWithData must be used because initUI needs shared ownership for self().
 * Button taps play sound 4 and forward to the weak CardInfoViewDelegate; decompose opens a
 * BreakView with this panel as its delegates.
 */
#include "screens/lab/card/CardInfoView.h"

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/skill/MonsterSkillList.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRecipe.h"
#include "model/static/MonsterLevel.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "screens/lab/alchemy/BreakView.h"
#include "screens/lab/badges/LevelView.h"
#include "screens/lab/call/CallController.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "screens/lab/monster/MonsterIconView.h"
#include "screens/lab/skill/SkillHView.h"
#include "screens/lab/strips/HpVerticalView.h"

#include <algorithm>

namespace {
// Passed to every HpVerticalView built here, so stats look the same in both modes and after
// resetHpInfo rebuilds them.
const platform::Color kFigureColor = platform::Color::rgb(230, 230, 230);

// Header and skill row positions that differ by mode; columnX is the attack-type icon's left edge,
// with the rarity badge placed left of it and the name and level label to its right.
struct ModeLayout {
    float columnX;
    float headerY;
    float skillCaptionY;
    float skillIconY;
};
// In call mode the column starts at 148, just past the 150-wide picture drawn at x 0.
constexpr ModeLayout kCallLayout{148, 8, 93, 94};
// Slot mode has no picture, so the column sits at 50, the same x as the slot labels and stats.
constexpr ModeLayout kSlotLayout{50, 13, 121, 122};

// Does nothing when the tagged title subview is missing or is not a UIStrokeLabel.
void setTitleStroke(PopButton& button, platform::Color color)
{
    if (auto* title = dynamic_cast<UIStrokeLabel*>(button.viewWithTag(PopButton::kTitleTag))) title->setStrokeColor(color, 2);
}
}  // namespace

// A null card looks up monster id 0; _monster can still come back null, and later code checks it
// before each use.
CardInfoView::CardInfoView(platform::Rect frame, std::shared_ptr<MonsterCard> card, bool isDetail, bool isDead,
                           const std::shared_ptr<CommonBaseController>& superView)
    : BaseView(frame), _card(std::move(card)), _isDetail(isDetail), _isDead(isDead), _superView(superView)
{
    _monster = GameInfo::shareInstance()->getGameMonster(_card ? _card->monsterId : 0);
}

// initUI runs only after make_shared because popButton and addDecomposeButton call self(), which
// needs the panel to already be owned by a shared_ptr.
std::shared_ptr<CardInfoView> CardInfoView::initWithData(platform::Rect frame, const std::shared_ptr<MonsterCard>& card, bool isDetail,
                                                         bool isDead, const std::shared_ptr<CommonBaseController>& superView)
{
    auto panel = std::make_shared<CardInfoView>(frame, card, isDetail, isDead, superView);
    panel->initUI();
    return panel;
}

// Valid only while the panel is owned by a shared_ptr; the static cast assumes the object really
// is a CardInfoView.
std::shared_ptr<CardInfoView> CardInfoView::self()
{
    return std::static_pointer_cast<CardInfoView>(shared_from_this());
}

// Adds the label to the panel and returns it; callers place it on the call button's frame so it
// stands in for a hidden button.
std::shared_ptr<platform::Label> CardInfoView::strokeLabel(platform::Rect frame, const std::string& text)
{
    auto label = CreateLable::CreateStrokeLable(frame, platform::Color::rgb(237, 235, 230), 14, platform::Color::rgb(62, 42, 38), 2, text, false,
                                                platform::TextAlignment::Center);
    label->setFont(UiEdition::font(14));
    addSubview(label);
    return label;
}

// The title is a localization key resolved here. The button's owner is tied to a weak self, and
// the tap calls the given member function on this panel.
std::shared_ptr<PopButton> CardInfoView::popButton(platform::Point origin, const std::string& title, void (CardInfoView::*action)())
{
    std::weak_ptr<CardInfoView> weakSelf = self();
    auto button = CreateButton::popButton(origin, platform::Owner::of(weakSelf), [this, action](platform::Control&) { (this->*action)(); },
                                          GameBase::getLocalString(title));
    addSubview(button);
    return button;
}

void CardInfoView::initUI()
{
    // The black backdrop is added first, so every later subview draws above it.
    BaseView::initUI();
    auto backdrop = std::make_shared<platform::ImageView>(platform::Rect{0, 0, bounds().size.width, bounds().size.height});
    backdrop->setBackgroundColor(platform::Color::black());
    backdrop->setAlpha(0.7f);
    addSubview(backdrop);
    // The mode part is built before the header, so the header and skill row draw on top of it.
    if (_isDetail)
        initSlotMode();
    else
        initCallMode();

    const ModeLayout layout = _isDetail ? kSlotLayout : kCallLayout;
    const int rarity = _monster ? _monster->rarity : 0;
    auto badge = std::make_shared<platform::ImageView>(GameMonsterImage::getRarityImg(rarity));
    const platform::Size badgeSize = badge->bounds().size;
    // The badge's right edge sits 4 points left of columnX; for example, a 20-wide badge in call
    // mode lands at x 148-4-20 = 124.
    badge->setFrame({layout.columnX - 4 - badgeSize.width, layout.headerY, badgeSize.width, badgeSize.height});
    addSubview(badge);
    auto attackType = std::make_shared<platform::ImageView>(GameMonsterImage::getAttackTypeImg(_monster ? _monster->attackType : 0));
    attackType->setFrame({layout.columnX, layout.headerY, 14, 14});
    addSubview(attackType);
    const std::string name = _monster ? _monster->getMonsterName() : std::string();
    auto nameLabel = CreateLable::CreateSimpleLable({layout.columnX + 17, layout.headerY, 90, 15},
                                                    GameMonsterImage::getRarityColor(rarity).value_or(platform::Color::white()), 14, name, false,
                                                    platform::TextAlignment::Left);
    if (UiEdition::isEnVersion()) nameLabel->setAdjustsFontSizeToFitWidth(true);
    // The measured width is truncated to whole points and capped at 90; a name measuring 57.6
    // gives 57, so the level label starts at columnX+57+19.
    const float nameWidth = std::min(90.f, float(int(TextMeasure::getTextSize(name, nameLabel->font()).width)));
    nameLabel->setFrame({layout.columnX + 17, layout.headerY, nameWidth, 15});
    addSubview(nameLabel);
    const int level = _card ? _card->monsterLevel : 0;
    const std::string levelName = platform::format("(%@)", {GameMonster::getLevelName(level)});
    auto levelLabel = CreateLable::CreateSimpleLable({layout.columnX + nameWidth + 19, layout.headerY, 70, 14}, platform::Color::rgb(121, 121, 121),
                                                     14, levelName, false, platform::TextAlignment::Left);
    addSubview(levelLabel);
    const float skillRowX = layout.columnX + 36;
    addSubview(SkillHView::caption({layout.columnX, layout.skillCaptionY}, skillRowX, platform::Color::white()));
    if (_isDetail) {
        auto slot = GameData::shareInstance()->getSlotMonster(_card ? _card->monsterId : -1);
        // The grade badge appears only for grade 1 or more, placed 8 points after the measured end
        // of the level text.
        if (slot && slot->getGrade() >= 1) {
            const float x = levelLabel->frame().origin.x + float(int(TextMeasure::getTextSize(levelName, levelLabel->font()).width)) + 8;
            addSubview(LevelView::initWithData({x, 5, 29, 29}, slot->getGrade()));
        }
    }
    // An empty skill array is used when there is no monster, so the skill row is still built.
    const SkillArray skills = _monster ? MonsterSkillList::getUserMonsterSkill(*_monster, level, nullptr) : SkillArray{};
    _skillView = SkillHView::initWithData({skillRowX, layout.skillIconY, 120, 22}, skills, _card ? _card->monsterId : 0, level);
    addSubview(_skillView);
}

void CardInfoView::initSlotMode()
{
    // Without a slot the method returns early, leaving the update, reborn and clear buttons and
    // the stats null.
    auto slot = GameData::shareInstance()->getSlotMonster(_card ? _card->monsterId : -1);
    if (!slot) return;
    // A dead slot gets the revive title, and the code below never changes it.
    _btnUpdate = popButton({225, 18}, _isDead ? "reviveText" : "updateText", &CardInfoView::updateButtonTouch);
    if (!_isDead) {
        const int level = _card->monsterLevel;
        // At level 2 the button turns into an upgrade if the slot allows it; otherwise it is
        // hidden at level 2 or above. Below level 2 it stays as update.
        if (level == 2 && slot->checkCanUpGrade())
            _btnUpdate->setButtonText(GameBase::getLocalString("updradeText"));
        else if (level >= 2)
            _btnUpdate->setHidden(true);
    }
    // Still built so that rebornButton() returns a button, although it is hidden just below.
    _btnReborn = popButton({225, 63}, "rebornText", &CardInfoView::rebornButtonTouch);
    _btnReborn->setBackgroundImage(ImageService::load("update_reborn_btn"));
    _btnReborn->setBackgroundImage(ImageService::load("update_reborn_btn_sel"), platform::ControlState::Highlighted);
    setTitleStroke(*_btnReborn, platform::Color::rgb(81, 106, 26));
    // Reborn is offered by the monster info popup's own add-star button.
    _btnReborn->setHidden(true);
    _btnClear = popButton({225, 102}, "clearText", &CardInfoView::clearButtonTouch);
    _btnClear->setBackgroundImage(ImageService::load("update_clear_btn"));
    _btnClear->setBackgroundImage(ImageService::load("update_clear_btn_sel"), platform::ControlState::Highlighted);
    setTitleStroke(*_btnClear, platform::Color::rgb(188, 37, 16));

    // The caption shrinks to its 75 points, before the bonus beside it, where our font runs wider.
    auto bonusCaption = CreateLable::CreateSimpleLable({50, 98, 75, 15}, platform::Color::white(), 14, GameBase::getLocalString("LvRewardText"),
                                                       false, platform::TextAlignment::Left);
    bonusCaption->setAdjustsFontSizeToFitWidth(true);
    addSubview(bonusCaption);
    // The bonus sits at x 125, directly after the 75-point caption that starts at 50.
    addSubview(CreateLable::CreateSimpleLable({125, 98, 75, 15}, platform::Color::rgb(91, 206, 42), 14,
                                              platform::format("+%d％", {GameData::shareInstance()->getLvReward()}), false,
                                              platform::TextAlignment::Left));
    std::string timeText;
    // Time text is shown only when another step exists: below level 2, or at level 2 or above when
    // an upgrade is allowed. The target level is min(2, level+1), so level 0 asks for level 1's
    // time and level 2 asks for level 2's, divided by 1000 before formatting.
    if (_monster && !(slot->monsterLevel >= 2 && !slot->checkCanUpGrade()))
        timeText = GameMonster::getUpdateTimeStr(int32_t(_monster->getUpdateTime(std::min(2, slot->monsterLevel + 1)) / 1000));
    // Stats come from the slot's live hp and attack, not from the static level row.
    _hpView = HpVerticalView::initWithData({50, 37, 150, 57}, slot->getHp(), slot->getAttack(), 20, timeText, kFigureColor);
    addSubview(_hpView);
}

void CardInfoView::initCallMode()
{
    auto gameData = GameData::shareInstance();
    const float height = bounds().size.height;
    const int level = _card ? _card->monsterLevel : 0;
    auto row = _monster ? _monster->getLevel(level) : nullptr;
    if (auto picture = GameMonsterImage::getFullImage(_card ? _card->monsterId : 0, level)) {
        const platform::Size size = picture->size();
        // The picture is scaled to 150 wide with its aspect kept, and max(1, width) guards against
        // a zero width. A 300x400 image becomes 150x200, and in a 154-high panel it sits at y
        // int((154-200)/2-40) = -63.
        const float pictureHeight = float(int(150 * size.height / std::max(1.f, size.width)));
        auto view = std::make_shared<platform::ImageView>(picture);
        view->setFrame({0, float(int((height - pictureHeight) / 2 - 40)), 150, pictureHeight});
        addSubview(view);
    }
    _btnCall = popButton({30, height - 40}, "callBtnText", &CardInfoView::CallButtonTouch);
    const platform::Rect callFrame = _btnCall->frame();
    // Only a collected card can be called; any other state hides the button behind the "not got"
    // label.
    const bool owned = _card && _card->MonsterCardState == MonsterCard::stateCollected;
    if (!owned) {
        _btnCall->setHidden(true);
        _stateLab = strokeLabel(callFrame, GameBase::getLocalString("btnNoGotText"));
    }
    // Cleared so that addDecomposeButton and onInfoViewClosed only see a title label created by
    // this pass.
    _titleLab.reset();
    auto slot = gameData->getSlotMonster(_card ? _card->monsterId : -1);
    // A slot already holding this monster replaces the button with the "already called" title
    // label.
    if (slot && slot->monsterId != -1) {
        _btnCall->setHidden(true);
        _titleLab = strokeLabel(callFrame, GameBase::getLocalString("btnHaveCallText"));
    } else if (owned && _monster && _monster->reqLv >= 1 && _monster->reqLv > gameData->getLevel()) {
        _btnCall->setHidden(true);
        _stateLab = strokeLabel(callFrame, platform::format(GameBase::getLocalString("dungeonReqLv"), {_monster->reqLv}));
    }
    // initMixUI returns early unless the card is a mix, but the button is retitled to "mixText"
    // either way.
    if (_card && _card->isFirstRecipeCall()) {
        initMixUI(kCallLayout.columnX);
        _btnCall->setButtonText(GameBase::getLocalString("mixText"));
    }
    // Runs after every label decision, so addDecomposeButton sees the final hidden state of the
    // call button and the title label.
    if (_card && _card->checkCanDecompose()) addDecomposeButton();
    // Call mode takes its stats and upgrade time from the static level row; zeros and empty text
    // are used without one.
    _hpView = HpVerticalView::initWithData({148, 32, 150, 57}, row ? row->hp : 0, row ? row->attack : 0, 20,
                                           row ? row->getUpTimeString() : std::string(), kFigureColor);
    addSubview(_hpView);
}

// Makes room for decompose beside whatever fills the call spot. A visible call button is rebuilt
// small (60x35, 22 points left), with decompose 68 points right of it; from x 30 that gives 8 and
// 76. A title label moves 25 left, with decompose 62 right of it. With only a state label, nothing
// is added and _btnDecompose stays null.
void CardInfoView::addDecomposeButton()
{
    std::weak_ptr<CardInfoView> weakSelf = self();
    auto owner = platform::Owner::of(weakSelf);
    platform::Rect place;
    if (!_btnCall->isHidden()) {
        const platform::Rect old = _btnCall->frame();
        // The current title is kept so a "mixText" title survives the rebuild.
        const std::string title = _btnCall->getButtonText().value_or("");
        _btnCall->removeFromSuperview();
        _btnCall = CreateButton::popSmallButtonWithFrame({old.origin.x - 22, old.origin.y, 60, 35}, owner,
                                                         [this](platform::Control&) { CallButtonTouch(); }, title);
        addSubview(_btnCall);
        place = {_btnCall->frame().origin.x + 68, old.origin.y, 60, 35};
    } else if (_titleLab) {
        const platform::Rect old = _titleLab->frame();
        _titleLab->setFrame({old.origin.x - 25, old.origin.y, 60, 35});
        place = {_titleLab->frame().origin.x + 62, old.origin.y, 60, 35};
    } else {
        return;
    }
    _btnDecompose = CreateButton::popSmallButtonWithFrame(place, owner, [this](platform::Control&) { DecomposeButtonTouch(); },
                                                          GameBase::getLocalString("btnDecomposeTitle"));
    // English titles are set to the English font at size 9 so they fit the 60-point button.
    if (UiEdition::isEnVersion())
        if (auto* title = dynamic_cast<platform::Label*>(_btnDecompose->viewWithTag(PopButton::kTitleTag)))
            title->setFont(platform::Font(UiEdition::kEnglishFont, 9));
    addSubview(_btnDecompose);
}

// Two material icons are shown at half scale with a plus sign between them. With columnX 148 and
// no English, the icons sit at x 162 and 237 and the plus at 240; in English, they sit at 177 and
// 246 and the plus at 252.
void CardInfoView::initMixUI(float columnX)
{
    if (!_card || !_card->isMix) return;
    const float captionY = float(int(bounds().size.height - 40));
    addSubview(CreateLable::CreateSimpleLable({columnX, captionY, 65, 15}, platform::Color::white(), 14, GameBase::getLocalString("MonsterMixText"),
                                              false, platform::TextAlignment::Left));
    const bool english = UiEdition::isEnVersion();
    const float shift = english ? -3 : 0;
    const float firstX = columnX + (english ? 29 : 14);
    auto recipe = GameInfo::shareInstance()->getGameRecipe(_card->monsterId);
    auto gameData = GameData::shareInstance();
    // The icon side is 174 on tablets and 96 otherwise, before the 0.5 scale transform.
    const float side = platform::Device::current().isTablet() ? 174 : 96;
    const float xs[2] = {firstX, firstX + 2 * shift + 75};
    // Material ids fall back to 0 when no recipe is found.
    const int materials[2] = {recipe ? recipe->material1 : 0, recipe ? recipe->material2 : 0};
    for (int i = 0; i < 2; ++i) {
        auto icon = MonsterIconView::initWithFront({xs[i], captionY - 39, side, side});
        icon->setupWithMonsterMix(gameData->getMonsterCard(materials[i]), true, true, false, 0, false);
        icon->setTransform(platform::AffineTransform::scale(0.5f, 0.5f));
        addSubview(icon);
        _materials[i] = icon;
    }
    auto plus = std::make_shared<platform::ImageView>(ImageService::load("lab_mix_icon"));
    plus->setFrame({firstX + shift + 78, captionY, 15, 16});
    addSubview(plus);
}

// Only acts in slot mode once stats exist. It swaps in a new HpVerticalView, at y 32, with the
// slot's current hp and attack, and relies on _card being set, as in slot mode.
void CardInfoView::resetHpInfo()
{
    if (!_isDetail || !_hpView) return;
    auto slot = GameData::shareInstance()->getSlotMonster(_card->monsterId);
    if (!slot) return;
    auto row = _monster ? _monster->getLevel(_card->monsterLevel) : nullptr;
    _hpView->removeFromSuperview();
    _hpView = HpVerticalView::initWithData({50, 32, 150, 57}, slot->getHp(), slot->getAttack(), 20, row ? row->getUpTimeString() : std::string(),
                                           kFigureColor);
    addSubview(_hpView);
}

void CardInfoView::navigateMall()
{
    ViewManager::shareInstance()->showView(5, false);
}

// Acts only when the owner is a CallController that asks for a refresh. If a visible decompose
// button belongs to a card that can no longer decompose, it hides the button, restores a full-size
// call button at x 30, and moves the title label back 25 points, undoing addDecomposeButton.
void CardInfoView::onInfoViewClosed()
{
    auto owner = std::dynamic_pointer_cast<CallController>(_superView.lock());
    if (!owner || !owner->refreshesAfterCardPopups()) return;
    owner->resetCallScroll();
    if (!_btnDecompose || _btnDecompose->isHidden() || _card->checkCanDecompose()) return;
    _btnDecompose->setHidden(true);
    if (_btnCall && !_btnCall->isHidden()) {
        const std::string title = _btnCall->getButtonText().value_or("");
        _btnCall->removeFromSuperview();
        // The empty key gives a button whose title is then restored from the saved text.
        _btnCall = popButton({30, bounds().size.height - 40}, "", &CardInfoView::CallButtonTouch);
        _btnCall->setButtonText(title);
    }
    if (_titleLab && !_titleLab->isHidden()) {
        platform::Rect frame = _titleLab->frame();
        frame.origin.x += 25;
        _titleLab->setFrame(frame);
    }
}

void CardInfoView::CallButtonTouch()
{
    // For new players, the tutorial arrow is hidden before the delegate runs and the next tutorial
    // step is posted after it.
    const bool newer = GameData::shareInstance()->isNewer != 0;
    if (newer) platform::NotificationCenter::defaultCenter().post("NotifyHideToturialArrow", shared_from_this());
    SoundEngine::shareInstance()->playSound(4);
    if (auto delegate = _delegate.lock()) delegate->onItemClick(this, _card);
    if (newer) platform::NotificationCenter::defaultCenter().post("NotifyToturialNext", shared_from_this());
}

void CardInfoView::DecomposeButtonTouch()
{
    // The decompose check is repeated here because the card's state can change after the button
    // was placed.
    if (!_card || _card->monsterId == -1 || !_card->checkCanDecompose()) return;
    SoundEngine::shareInstance()->playSound(4);
    auto popup = PopViewBase::create<BreakView>();
    // The panel registers as both the break delegate and the info delegate, so its navigateMall
    // and onInfoViewClosed overrides serve the popup.
    popup->setBreakDelegate(std::static_pointer_cast<BreakViewDelegate>(self()));
    popup->setDelegate(std::static_pointer_cast<InfoViewDelegate>(self()));
    popup->setupWithCard(_card->monsterId, _card->star);
    popup->showView();
}

// This and the next two handlers each play the tap sound and forward only if the delegate is still
// alive.
void CardInfoView::updateButtonTouch()
{
    SoundEngine::shareInstance()->playSound(4);
    if (auto delegate = _delegate.lock()) delegate->onUpdateClick();
}

void CardInfoView::rebornButtonTouch()
{
    SoundEngine::shareInstance()->playSound(4);
    if (auto delegate = _delegate.lock()) delegate->onRebornClick();
}

void CardInfoView::clearButtonTouch()
{
    SoundEngine::shareInstance()->playSound(4);
    if (auto delegate = _delegate.lock()) delegate->onClearClick();
}
