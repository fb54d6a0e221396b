/*
 * Builds a monster card icon: a face made of background, head, border, name banner and a new mark,
 * plus, in back mode, a back image over it that the first touch flips away. The card state picks
 * the face: collected cards, and any card in mix mode, show the real head and name; met cards show
 * the unknown picture; other states show only the frame. A missing card is read as a
 * default-constructed MonsterCard through shownCard, so no method needs a null check for it. A
 * touch that ends inside the icon plays a sound and reports the monster id and state to the weakly
 * held delegate.
 */
#include "screens/lab/monster/MonsterIconView.h"

#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/monster/MonsterCard.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Device.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"

namespace {
constexpr double kTurnSeconds = 0.8;

// One shared default card, built on first use, stands in for a null card.
const MonsterCard& emptyCard()
{
    static const MonsterCard card;
    return card;
}

platform::Color rarityColor(const std::shared_ptr<GameMonster>& monster)
{
    // Rarities without a colour, and a missing monster, fall back to white.
    return GameMonsterImage::getRarityColor(monster ? monster->rarity : 0).value_or(platform::Color::white());
}
}  // namespace

const MonsterCard& MonsterIconView::shownCard() const
{
    return card ? *card : emptyCard();
}

platform::Size MonsterIconView::faceSize() const
{
    // Before the face background is loaded, the view's own bounds stand in; createIconFrontView
    // loads it first, so the face takes the picture's size.
    return frontBackground ? frontBackground->size() : bounds().size;
}

// Stores the options the face builders read, then adds a face and, in back mode, a back; each call
// adds new ones without removing the earlier ones.
void MonsterIconView::setupWithMonsterMix(const std::shared_ptr<MonsterCard>& monsterCard, bool isMixMode, bool isShowName, bool isMustGot,
                                          int monsterLevel, bool isPlayStar)
{
    card = monsterCard;
    _isMixMode = isMixMode;
    _isShowName = isShowName;
    _isMustGot = isMustGot;
    _monsterLevel = monsterLevel;
    _isPlayStar = isPlayStar;
    frontView = createIconFrontView();
    addSubview(frontView);
    // The back is added after the face, so it covers the face until turned.
    if (_isBackMode) {
        backView = createIconBackView();
        addSubview(backView);
    }
}

void MonsterIconView::setupWithMonsterCard(const std::shared_ptr<MonsterCard>& monsterCard)
{
    setupWithMonsterCard(monsterCard, false);
}

void MonsterIconView::setupWithMonsterCard(const std::shared_ptr<MonsterCard>& monsterCard, bool isPlayStar)
{
    // A null card gives level 0.
    setupWithMonsterMix(monsterCard, false, true, false, monsterCard ? monsterCard->monsterLevel : 0, isPlayStar);
}

std::shared_ptr<UIStrokeLabel> MonsterIconView::makeNameLabel(float y)
{
    const float bannerWidth = _monsterNameView->bounds().size.width;
    // Inset 5 points on each side of the banner, and as tall as the banner picture.
    auto label = std::make_shared<UIStrokeLabel>(platform::Rect{5, y, bannerWidth - 10, float(_labNameHeight)});
    // English text shrinks to fit the width.
    if (UiEdition::isEnVersion()) label->setAdjustsFontSizeToFitWidth(true);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setFont(UiEdition::font(12));
    label->setStrokeColor(platform::Color::rgb(39, 29, 28), 2);
    _monsterNameView->addSubview(label);
    return label;
}

void MonsterIconView::showMonsterHead()
{
    const platform::Size face = faceSize();
    // The head view is made once and reused; later calls only refit and reload it.
    if (!headerView) {
        headerView = std::make_shared<MonsterHeaderView>();
        headerView->setContentMode(platform::ContentMode::Center);
        _headBgView->addSubview(headerView);
    }
    // A 4-point inset on each side, so a 96 by 96 face gives an 88 by 88 head, which is then
    // clipped round.
    headerView->setFrame({4, 4, face.width - 8, face.height - 8});
    headerView->setHidden(false);
    auto monster = GameInfo::shareInstance()->getGameMonster(shownCard().monsterId);
    // Falls back to the card's own id when the static monster is unknown, so the header can still
    // look up a package or net picture.
    headerView->resetMonsterHeader(monster ? monster->monsterId : shownCard().monsterId, _monsterLevel, true, nullptr,
                                   {face.width - 8, face.height - 8}, 40);
    // Expects lblMonsterName to exist; both callers make it before calling here.
    lblMonsterName->setText(monster ? monster->getMonsterName() : std::string());
    lblMonsterName->setTextColor(rarityColor(monster));
}

void MonsterIconView::showUnknownHead(platform::Rect frame)
{
    auto unknown = ImageService::load("monster_box_unkown");
    const platform::Size size = unknown ? unknown->size() : platform::Size{};
    if (!headerView) {
        headerView = std::make_shared<MonsterHeaderView>();
        _headBgView->addSubview(headerView);
    }
    headerView->setImage(unknown);
    // Centred at the picture's own size; a 60 by 60 picture in a 96 by 96 frame lands at 18, 18.
    headerView->setFrame({(frame.size.width - size.width) * 0.5f, (frame.size.height - size.height) * 0.5f, size.width, size.height});
    headerView->setHidden(false);
}

void MonsterIconView::applyGreyVariant()
{
    // Greys only in mix mode, and not when the card must count as got or checkSlotCall holds.
    if (!_isMixMode || _isMustGot || shownCard().checkSlotCall()) return;
    // Greys the current head; a head still being fetched is later replaced in colour by the reply.
    if (headerView && headerView->image()) headerView->setImage(ImageHelper::getGrayImage(headerView->image()));
    if (lblMonsterName) lblMonsterName->setTextColor(platform::Color::gray(0.5f));
}

std::shared_ptr<platform::View> MonsterIconView::createIconFrontView()
{
    frontBackground = ImageService::load("monster_icon_front_bg");
    const platform::Size face = faceSize();
    auto front = platform::View::make(platform::Rect{0, 0, face.width, face.height});
    front->addSubview(std::make_shared<platform::ImageView>(frontBackground));

    // The banner sits at y 115 on tablets and 70 elsewhere.
    const float bannerY = platform::Device::current().isTablet() ? 115 : 70;
    _monsterNameView = std::make_shared<platform::ImageView>(ImageService::load("monster_name"));
    const platform::Size banner = _monsterNameView->bounds().size;
    // The name label's height follows the banner picture.
    _labNameHeight = int(banner.height);
    _monsterNameView->setFrame({(face.width - banner.width) * 0.5f, bannerY, banner.width, banner.height});
    // Face down, the banner starts hidden and lowered by 17 on tablets or 10 elsewhere; the last
    // stage of turnOver fades it in and lifts it back.
    if (_isBackMode) {
        _monsterNameView->setAlpha(0);
        _monsterNameView->setTransform(platform::AffineTransform::translation(0, platform::Device::current().isTablet() ? 17 : 10));
    }
    // The head layer is added before the border and banner, so both draw over the head.
    _headBgView = platform::View::make(platform::Rect{0, 0, face.width, face.height});
    front->addSubview(_headBgView);

    const int state = shownCard().MonsterCardState;
    if (state == MonsterCard::stateCollected || _isMixMode) {
        lblMonsterName = makeNameLabel(0);
        showMonsterHead();
        applyGreyVariant();
    } else if (state == MonsterCard::stateMet) {
        showUnknownHead(front->frame());
    }
    // Mix cards get the recipe border; all others get the plain icon border.
    _borderView = std::make_shared<platform::ImageView>(ImageService::load(shownCard().isMix ? "recipe_border" : "monster_icon_border"));
    front->addSubview(_borderView);
    front->addSubview(_monsterNameView);
    _monsterNameView->setHidden(!_isShowName);
    _newImgView = std::make_shared<platform::ImageView>(ImageService::load("new"));
    const platform::Size mark = _newImgView->bounds().size;
    // The new mark sits 5 points in from the top-right corner, hidden until setNewImgShow.
    _newImgView->setFrame({face.width - mark.width - 5, 7, mark.width, mark.height});
    _newImgView->setHidden(true);
    front->addSubview(_newImgView);
    return front;
}

std::shared_ptr<platform::View> MonsterIconView::createIconBackView()
{
    return std::make_shared<platform::ImageView>(ImageService::load(shownCard().isMix ? "recipe_back" : "monster_icon_back"));
}

void MonsterIconView::resetMonsterCard(const std::shared_ptr<MonsterCard>& monsterCard)
{
    card = monsterCard;
    const int state = shownCard().MonsterCardState;
    if (state == MonsterCard::stateCollected || _isMixMode) {
        // A reset places the label at y -1 instead of 0, and an existing label is moved there too.
        const float bannerWidth = _monsterNameView->bounds().size.width;
        if (!lblMonsterName)
            lblMonsterName = makeNameLabel(-1);
        else
            lblMonsterName->setFrame({5, -1, bannerWidth - 10, float(_labNameHeight)});
        showMonsterHead();
        applyGreyVariant();
    } else if (state == MonsterCard::stateMet) {
        // A state other than collected, met or mix leaves the previous head as it was.
        showUnknownHead(frame());
    }
    if (_borderView) _borderView->setImage(ImageService::load(shownCard().isMix ? "recipe_border" : "monster_icon_border"));
    _monsterNameView->setHidden(!_isShowName);
    // The new mark follows the card's own flag on every reset.
    setNewImgShow(shownCard().isNew);
}

void MonsterIconView::setNewImgShow(bool show)
{
    if (_newImgView) _newImgView->setHidden(!show);
}

void MonsterIconView::setSelectionGlow(platform::View& head, bool selected)
{
    platform::Shadow glow;
    glow.color = platform::Color::white();
    glow.offset = {0, 0};
    // Deselecting keeps the shadow but makes it fully transparent.
    glow.opacity = selected ? 1 : 0;
    glow.radius = 6;
    head.setShadow(glow);
}

// Uses only the first touch, and the bounds test counts the edges as inside.
bool MonsterIconView::endedOnCard(const platform::TouchSet& touches, const platform::View& view)
{
    if (touches.empty()) return false;
    const platform::Point location = touches.front()->locationInView(&view);
    return location.x >= 0 && location.y >= 0 && location.x <= view.frame().size.width && location.y <= view.frame().size.height;
}

void MonsterIconView::setIsSelected(bool selected)
{
    // Without a head view, the selection is not recorded either.
    if (!headerView) return;
    _isSelected = selected;
    setSelectionGlow(*headerView, selected);
}

void MonsterIconView::doDelegate()
{
    // The delegate is held weakly and skipped once it has been destroyed.
    if (auto delegate = _delegate.lock()) delegate->onMonsterItemClick(this, shownCard().monsterId, shownCard().MonsterCardState);
}

void MonsterIconView::turnOver()
{
    // Set here and never cleared, so touchesBegan never starts a second turn; _isBackMode is
    // cleared only when the whole flip has finished.
    _isTurning = true;
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post("NotifyHideToturialArrow", shared_from_this());
    auto back = backView;
    auto front = frontView;
    auto self = std::static_pointer_cast<MonsterIconView>(shared_from_this());
    std::weak_ptr<MonsterIconView> weakSelf = self;
    // The flip: the back folds away about its vertical middle, then the face unfolds.
    platform::View::animate(
        kTurnSeconds / 2, [back] { back->setTransform(platform::AffineTransform::scale(0.01f, 1)); },
        [weakSelf, back, front](bool) {
            // The back is removed once folded, and the face then starts folded so it can unfold.
            back->removeFromSuperview();
            front->setTransform(platform::AffineTransform::scale(0.01f, 1));
            platform::View::animate(kTurnSeconds / 2, [front] { front->setTransform(platform::AffineTransform::identity()); }, [weakSelf](bool) {
                // If the icon is destroyed mid-flip, the banner and star stages are skipped.
                auto self = weakSelf.lock();
                if (!self) return;
                auto banner = self->_monsterNameView;
                // The banner fades in over the full kTurnSeconds of 0.8, after the 0.4 plus 0.4 of
                // the flip.
                platform::View::animate(
                    kTurnSeconds,
                    [banner] {
                        banner->setAlpha(1);
                        banner->setTransform(platform::AffineTransform::identity());
                    },
                    [weakSelf](bool) {
                        auto self = weakSelf.lock();
                        if (!self) return;
                        // Back mode ends only here, after the banner; only then is
                        // MonsterCardSwitched posted and the star animation started.
                        self->_isBackMode = false;
                        platform::NotificationCenter::defaultCenter().post("MonsterCardSwitched", self);
                        self->playStarAnimal();
                    });
            });
        });
    center.post("NotifyToturialNext", shared_from_this());
}

void MonsterIconView::touchesBegan(const platform::TouchSet& touches, const platform::Event& event)
{
    // One turn a card: a further touch while it turns does nothing.
    if (_isBackMode && !_isTurning && backView && backView->superview()) turnOver();
    platform::View::touchesBegan(touches, event);
}

void MonsterIconView::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    platform::View::touchesEnded(touches, event);
    // A touch lifted outside the icon cancels the click.
    if (!endedOnCard(touches, *this)) return;
    SoundEngine::shareInstance()->playSound(7);
    doDelegate();
}
