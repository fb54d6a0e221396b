/*
 * Shows a slot monster in a popup: a blurred backdrop, the full picture (grayed when dead) with an
 * animated border for graded monsters, a star row with an add-star button, a slot-mode
 * CardInfoView along the bottom, a description bubble and a close button. showView plays the
 * entrance animation; closing and most actions play it in reverse and then doViewAnimal. The popup
 * is the panel's delegate and the update popup's delegate, passes confirmed actions on to
 * _cardDelegate, and shows message boxes through _superView.
 */
#include "screens/lab/info/MonsterInfoView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/monster/MonsterCard.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Screen.h"
#include "screens/lab/HttpImageCache.h"
#include "screens/lab/LabLayout.h"
#include "screens/lab/badges/MosterBorderView.h"
#include "screens/lab/badges/StarView.h"
#include "screens/lab/card/CardInfoView.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "screens/lab/update/UpdateExView.h"
#include "screens/mall/market/OwnItemControl.h"

// The registry factory builds a popup for monster id 1 on a fresh slot, sized to the screen and
// with no controller.
POPUP_CLASS_REGISTER_WITH(MonsterInfoView, [] {
    auto slot = SlotInfo::create();
    slot->monsterId = 1;
    return MonsterInfoView::initWithData(platform::Screen::bounds(), slot, nullptr);
});

namespace {
// Height of the bottom CardInfoView panel; the stars, the panel slide and the picture's spacing
// are all measured from it.
constexpr float kPanelHeight = 154;
}  // namespace

MonsterInfoView::MonsterInfoView(platform::Rect frame, std::shared_ptr<SlotInfo> slot, const std::shared_ptr<CommonBaseController>& screen)
    : _slotInfo(std::move(slot)), _superView(screen)
{
    setFrame(frame);
    // Monster id -1 is used when there is no slot; _monster may be null, and later uses check it.
    _monster = GameInfo::shareInstance()->getGameMonster(_slotInfo ? _slotInfo->monsterId : -1);
}

MonsterInfoView::~MonsterInfoView() { platform::Log::info("monster info view dealloc."); }

std::shared_ptr<MonsterInfoView> MonsterInfoView::initWithData(platform::Rect frame, const std::shared_ptr<SlotInfo>& slot,
                                                               const std::shared_ptr<CommonBaseController>& screen)
{
    return PopViewBase::create<MonsterInfoView>(frame, slot, screen);
}

std::shared_ptr<MonsterInfoView> MonsterInfoView::self()
{
    return std::static_pointer_cast<MonsterInfoView>(shared_from_this());
}

void MonsterInfoView::initParam()
{
    PopViewBase::initParam();
    // Set after the base defaults so it overrides whatever PopViewBase::initParam chose.
    _isSetBg = false;
}

void MonsterInfoView::initUI()
{
    PopViewBase::initUI();
    const platform::Size screen = platform::Screen::size();
    const platform::Size popup = bounds().size;
    // The dead state grays the picture, hides the bubble and the star button, and dims the picture
    // to 0.8.
    const bool dead = _slotInfo->checkDeadState();
    auto backdrop = std::make_shared<platform::ImageView>(ImageService::load(LabLayout::isScreen640x960() ? "monster_bg_blur4" : "monster_bg_blur5"));
    backdrop->setFrame({0, 0, screen.width, screen.height});
    addSubview(backdrop);
    // A cached downloaded blur is layered over the bundled one when present.
    if (auto downloaded = HttpImageCache::getHttpImage("monster_bg_blur")) {
        // An image at least twice the screen width is rescaled by the screen scale; on a 320-wide
        // screen with scale 2, a 640-wide image is shown at scale and centered.
        if (downloaded->size().width >= 2 * screen.width) downloaded = downloaded->withScale(platform::Screen::scale());
        auto view = std::make_shared<platform::ImageView>(downloaded);
        view->setFrame({0, 0, screen.width, screen.height});
        view->setContentMode(platform::ContentMode::Center);
        addSubview(view);
    }

    auto picture = GameMonsterImage::getFullImage(_slotInfo->monsterId, _slotInfo->monsterLevel);
    if (dead && picture) picture = ImageHelper::getGrayImage(picture);
    const platform::Size pictureSize = picture ? picture->size() : platform::Size{};
    _imageWidth = int(pictureSize.width);
    _imageHeight = int(pictureSize.height);
    // The picture's bottom sits 151 points above the screen bottom; a 300-high picture on a
    // 568-high screen gets top 117, and the entrance animation then lifts it 35 more.
    _imageTop = int(screen.height - pictureSize.height - 151);
    _monsterView = platform::View::make(platform::Rect{(screen.width - float(_imageWidth)) / 2, float(_imageTop), float(_imageWidth), pictureSize.height});
    addSubview(_monsterView);
    const int grade = _slotInfo->getGrade();
    // The border appears only for a ready slot with grade 1 or more and a picture. Its alpha is
    // grade/max+0.1, so grade 1 of 5 gives 0.3, and max(1, ...) guards against a zero max.
    if (_slotInfo->monsterState == SlotInfo::stateReady && grade >= 1 && picture) {
        _border = MosterBorderView::initWithImage(picture, _monster ? _monster->rarity : 0);
        const platform::Size border = _border->bounds().size;
        _border->setFrame({(float(_imageWidth) - border.width) / 2, -10, border.width, border.height});
        _border->setAlpha(float(grade) / float(std::max(1, GameInfo::configInstance()->UpMaxMonsterGrade)) + 0.1f);
        _monsterView->addSubview(_border);
        _border->beginAnimation();
    }
    auto image = std::make_shared<platform::ImageView>(picture);
    image->setFrame({0, 0, float(_imageWidth), pictureSize.height});
    _monsterView->addSubview(image);

    // The stars are centered and 150 wide, 32 points above the panel's top.
    _starView = StarView::initWithStar({(popup.width - 150) / 2, popup.height - kPanelHeight - 32, 150, 26}, _slotInfo->star, true);
    addSubview(_starView);
    const platform::Rect stars = _starView->frame();
    std::weak_ptr<MonsterInfoView> weakSelf = self();
    // The add-star button sits at the right end of the star row, overlapping it by 8 points.
    btnStar = CreateButton::popNormalButton({stars.origin.x + stars.size.width - 8, stars.origin.y - 5, 40, 40}, platform::Owner::of(weakSelf),
                                            [this](platform::Control&) { starClick(); }, "lab_add_star_btn", "lab_add_star_btn_sel", "", "", "");
    btnStar->setBackgroundColor(platform::Color::clear());
    addSubview(btnStar);

    // A collected card is built from the slot, so the panel treats the monster as owned.
    auto card = MonsterCard::create();
    card->monsterId = _slotInfo->monsterId;
    card->monsterLevel = _slotInfo->monsterLevel;
    card->MonsterCardState = MonsterCard::stateCollected;
    _infoView = CardInfoView::initWithData({0, screen.height - kPanelHeight, screen.width, kPanelHeight}, card, true, dead, _superView.lock());
    // The popup takes the panel's update, reborn and clear taps.
    _infoView->setDelegate(std::static_pointer_cast<CardInfoViewDelegate>(self()));
    addSubview(_infoView);

    auto bubble = ImageService::load("monster_panel_desc_bg");
    const platform::Size bubbleSize = bubble ? bubble->size() : platform::Size{};
    // The bubble image is stretched with caps of 30 and 50; a missing image leaves the view empty
    // but still sized zero.
    _imgLabDesc = std::make_shared<platform::ImageView>(bubble ? bubble->stretchable(30, 50) : nullptr);
    _imgLabDesc->setFrame({15, 65, bubbleSize.width, bubbleSize.height});
    _imgLabDesc->setHidden(dead);
    const std::string description = _monster ? _monster->getMonsterDesc() : std::string();
    auto label = CreateLable::defaultLable({5, 5, 102, 52}, platform::Color::rgb(255, 97, 28), 12, description, false, platform::TextAlignment::Center);
    label->setFont(UiEdition::font(12));
    label->setNumberOfLines(0);
    label->setBackgroundColor(platform::Color::clear());
    _imgLabDesc->addSubview(label);
    const int textHeight = TextMeasure::getTextHeight(description, label->font(), 102);
    // Longer text grows the label and the bubble; text 70 high gives a 70-high label and a bubble
    // 18 points taller.
    if (textHeight > 52) {
        label->setFrame({5, 5, 102, float(textHeight)});
        platform::Rect frame = _imgLabDesc->frame();
        frame.size.height += float(textHeight - 52);
        _imgLabDesc->setFrame(frame);
    }
    addSubview(_imgLabDesc);
    addSubview(CreateButton::popCloseButton(45, 270, platform::Owner::of(weakSelf), [this](platform::Control&) { buttonCloseClick(); }));
    if (dead) {
        _monsterView->setAlpha(0.8f);
        btnStar->setHidden(true);
    }
}

void MonsterInfoView::showView()
{
    PopViewBase::showView();
    // This is the entrance: the panel starts below the screen, the bubble at alpha 0, and the
    // stars and star button scaled to near zero.
    doMonsterAnimal(false, nullptr);
}

void MonsterInfoView::closeWithAnimal()
{
    std::weak_ptr<MonsterInfoView> weakSelf = self();
    // Reverses the picture animation, then plays the popup's own close; the weak capture skips
    // this if the popup is already gone.
    doMonsterAnimal(true, [weakSelf](bool) {
        if (auto self = weakSelf.lock()) self->doViewAnimal(true);
    });
}

// Starting states are set at once, then the ending states are animated over 0.25 seconds. Showing
// lifts the picture to _imageTop-35 and slides the panel up to screen height minus kPanelHeight;
// hiding reverses both. The completion is called only if one was given.
void MonsterInfoView::doMonsterAnimal(bool hide, std::function<void(bool)> completion)
{
    const platform::Size screen = platform::Screen::size();
    const float left = float(int((screen.width - float(_imageWidth)) / 2));
    const float top = float(hide ? _imageTop : _imageTop - 35);
    // Locals are copied so the animation block captures the views by value instead of going
    // through the popup.
    auto panel = _infoView;
    auto bubble = _imgLabDesc;
    auto stars = _starView;
    auto button = btnStar;
    auto picture = _monsterView;
    auto scaleZero = platform::AffineTransform::scale(0.0001f, 0.0001f);
    platform::Rect panelFrame = panel->frame();
    panelFrame.origin.y = hide ? screen.height - kPanelHeight : screen.height;
    panel->setFrame(panelFrame);
    bubble->setAlpha(hide ? 1 : 0);
    stars->setTransform(hide ? platform::AffineTransform::identity() : scaleZero);
    button->setTransform(hide ? platform::AffineTransform::identity() : scaleZero);
    const int width = _imageWidth;
    const int height = _imageHeight;
    platform::View::animate(
        0.25,
        [=] {
            picture->setFrame({left, top, float(width), float(height)});
            platform::Rect end = panel->frame();
            end.origin.y = hide ? screen.height : screen.height - kPanelHeight;
            panel->setFrame(end);
            bubble->setAlpha(hide ? 0 : 1);
            stars->setTransform(hide ? scaleZero : platform::AffineTransform::identity());
            button->setTransform(hide ? scaleZero : platform::AffineTransform::identity());
        },
        [completion](bool finished) {
            if (completion) completion(finished);
        });
}

// Animates the stars to the slot's current count and refreshes the panel's stats, after a reborn.
void MonsterInfoView::resetStarView()
{
    _starView->playAddStarAnimal(_slotInfo->star);
    _infoView->resetHpInfo();
}

void MonsterInfoView::doViewShow()
{
    PopViewBase::doViewShow();
    // Restarts the border animation when the popup is shown again.
    if (_border) _border->beginAnimation();
}

// The action runs only if the popup is still alive when the hide animation ends, and only after
// doViewAnimal has started the close.
void MonsterInfoView::leaveThen(std::function<void()> action)
{
    std::weak_ptr<MonsterInfoView> weakSelf = self();
    doMonsterAnimal(true, [weakSelf, action](bool) {
        auto self = weakSelf.lock();
        if (!self) return;
        self->doViewAnimal(true);
        action();
    });
}

void MonsterInfoView::onUpdateClick()
{
    const platform::Size screen = platform::Screen::size();
    // The full-screen update popup reports back through onMonsterUpdate and onUpdateQuit.
    auto popup = UpdateExView::initWithData({0, 0, screen.width, screen.height}, _slotInfo, _superView.lock());
    popup->setUpdateDelegate(std::static_pointer_cast<UpdateViewDelegate>(self()));
    popup->showView();
}

// Sends revive for a dead slot or update otherwise, then leaves whatever the outcome. Returns true
// only if the slot's state changed to busy or reviving during that call.
bool MonsterInfoView::onMonsterUpdate(UpdateView*, const std::shared_ptr<SlotInfo>&)
{
    // The step starts on the slot panel at once, while it is paid for; the details leave afterwards.
    auto target = _cardDelegate.lock();
    const int before = _slotInfo->monsterState;
    if (target) {
        if (_slotInfo->checkDeadState())
            target->onReviveClick();
        else
            target->onUpdateClick();
    }
    const int after = _slotInfo->monsterState;
    leaveThen([] {});
    return after != before && (after == SlotInfo::stateBusy || after == SlotInfo::stateReviving);
}

void MonsterInfoView::onUpdateQuit()
{
    // Closes at once, with no picture animation.
    closeWithoutAnimal();
}

void MonsterInfoView::starClick()
{
    SoundEngine::shareInstance()->playSound(4);
    // The add-star button is the route to reborn, since the panel's reborn button stays hidden.
    onRebornClick();
}

void MonsterInfoView::onRebornClick()
{
    const platform::Size screen = platform::Screen::size();
    auto strip = std::make_shared<OwnItemControl>(platform::Rect{0, 50, screen.width, 44});
    strip->setup(false, false, true, false);
    std::weak_ptr<MonsterInfoView> weakSelf = self();
    // With no potion, the popup shows a message with the owned-items strip; answer 1 closes this
    // popup and opens view 5.
    if (GameData::shareInstance()->getPotion1() < 1) {
        auto message = PopMsgView::initPopWithData(GameBase::getLocalString("missPotion1Msg"));
        message->setTag(CommonBaseController::kMessageTag);
        message->addSubview(strip);
        message->showView([weakSelf](int answer) {
            if (answer != 1) return;
            if (auto self = weakSelf.lock()) self->onUpdateQuit();
            ViewManager::shareInstance()->showView(5, false);
        });
        return;
    }
    auto screenController = _superView.lock();
    if (!screenController) return;
    // A slot at the maximum star count gets a different confirmation message.
    const bool full = _slotInfo->star == GameInfo::configInstance()->slotMaxStar;
    auto message = screenController->showGameMsg(full ? "rebornFullMonsterMsg" : "rebornMonsterMsg", [weakSelf](int answer) {
        auto self = weakSelf.lock();
        if (answer != 1 || !self) return;
        // On confirmation, the card delegate does the reborn first, then the stars and stats
        // refresh from the slot.
        if (auto delegate = self->cardDelegate()) delegate->onRebornClick();
        self->resetStarView();
    });
    // The strip is attached only if the controller returned a message view.
    if (message) message->addSubview(strip);
}

void MonsterInfoView::onClearClick()
{
    auto screenController = _superView.lock();
    // Needs the controller for the message and the monster for its name; otherwise nothing
    // happens.
    if (!screenController || !_monster) return;
    const std::string text = platform::format(GameBase::getLocalString("MsgClearMonster"),
                                              {_monster->getMonsterName(), GameMonster::getLevelName(_slotInfo->monsterLevel)});
    std::weak_ptr<MonsterInfoView> weakSelf = self();
    screenController->showGameMsg(text, [weakSelf](int answer) {
        auto self = weakSelf.lock();
        if (answer != 1 || !self) return;
        // Held weakly, so the clear happens after the leave animation only if the delegate still
        // exists.
        std::weak_ptr<CardInfoViewDelegate> delegate = self->_cardDelegate;
        self->leaveThen([delegate] {
            if (auto target = delegate.lock()) target->onClearClick();
        });
    });
}

void MonsterInfoView::buttonCloseClick()
{
    SoundEngine::shareInstance()->playSound(4);
    closeWithAnimal();
}
