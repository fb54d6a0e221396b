/*
 * Builds the update popup's content and its two pay choices. initUpdateUI works out the target
 * level and grade and copies the cost into energy. It then lays out the title, top strip, panel
 * and close button, and one row for the monster now and one for it after the step. Without a
 * grade-up, the first button pays crystals and the second pays energies through the base class's
 * handlers. With a grade-up, initSoulButton rewrites the cost and its own handlers check soul
 * first. A static builder shows any monster at its top level, apart from popup state.
 */
#include "screens/lab/update/UpdateExView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/element/UIElementFactory.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/monster/MonsterData.h"
#include "model/monster/MonsterGrade.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/skill/MonsterSkillList.h"
#include "model/static/GameConfig.h"
#include "model/static/GameEnergy.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/MonsterLevel.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "screens/lab/LabLayout.h"
#include "screens/lab/badges/LevelView.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "screens/lab/skill/SkillHView.h"
#include "screens/lab/strips/EnergyView.h"
#include "screens/lab/strips/HpVerticalView.h"
#include "screens/lab/strips/TopMaterialControl.h"

#include <algorithm>

// Registers a factory that builds the popup for a new slot with monster id 1 and no screen.
// Without a screen, showMissing returns without showing a message.
POPUP_CLASS_REGISTER_WITH(UpdateExView, [] {
    auto slot = SlotInfo::create();
    slot->monsterId = 1;
    return UpdateExView::initWithData(platform::Screen::bounds(), slot, nullptr);
});

namespace {
// Buttons sit 42 apart, which leaves a 7-point gap between them.
constexpr float kUpdateButtonHeight = 35;
// The panel picture's rim, inside which the rows' texts end.
constexpr float kPanelBorder = 6;
// Sets the x of the skill strip in a row. The same value is passed to the caption, which starts at
// x 142.
constexpr float kSkillRowX = 172;
// The plates under a row's name and figures reach this far past them and keep their rounded ends.
constexpr float kRowPlateMargin = 5;
constexpr float kRowPlateCap = 8;
// The figures' rows are this far apart, the last one this tall.
constexpr float kFigureRowHeight = 17;
constexpr float kFigureHeight = 13;

// A picture stretched under texts of the row that the cream panel cannot carry.
std::shared_ptr<platform::ImageView> rowPlate(const char* name, platform::Rect frame)
{
    // Stretches the image with caps of kRowPlateCap on both axes, so that only its middle grows.
    auto plate = std::make_shared<platform::ImageView>(frame);
    plate->setImage(ImageService::loadStretchable(name, kRowPlateCap, kRowPlateCap));
    return plate;
}

// Returns a new object, so later edits to the copy leave the monster's own cost untouched. A null
// input yields a default-constructed energy.
std::shared_ptr<GameEnergy> copyOf(const std::shared_ptr<GameEnergy>& energy)
{
    auto copy = std::make_shared<GameEnergy>();
    if (energy) *copy = *energy;
    return copy;
}

// Raises only the five element energies; token and soul stay as they are.
void addToEveryEnergy(GameEnergy& energy, int amount)
{
    energy.energy1 += amount;
    energy.energy2 += amount;
    energy.energy3 += amount;
    energy.energy4 += amount;
    energy.energy5 += amount;
}
}  // namespace

std::shared_ptr<UpdateExView> UpdateExView::initWithData(platform::Rect frame, const std::shared_ptr<SlotInfo>& slot,
                                                         const std::shared_ptr<CommonBaseController>& screen)
{
    return PopViewBase::create<UpdateExView>(frame, slot, screen);
}

// Amounts the player can afford are white with a brown stroke; short ones are red with a white
// stroke.
std::shared_ptr<platform::Label> UpdateExView::amountLabel(platform::Rect frame, const std::string& text, bool isShort,
                                                           platform::TextAlignment alignment) const
{
    return CreateLable::CreateStrokeLable(frame, isShort ? platform::Color::rgb(255, 0, 0) : platform::Color::white(), 14,
                                          isShort ? platform::Color::white() : platform::Color::rgb(157, 56, 0), 2, text, false, alignment);
}

// Calls the given member on touch, sets the normal and highlighted backgrounds, adds the button to
// the popup and returns it. The caller can then add amounts to it. shared_from_this requires the
// popup to be held by a shared_ptr.
std::shared_ptr<platform::Button> UpdateExView::payButton(platform::Rect frame, void (UpdateExView::*action)(), const std::string& image,
                                                          const platform::ImagePtr& normalBg, const platform::ImagePtr& highlightedBg)
{
    std::weak_ptr<UpdateExView> weakSelf = std::static_pointer_cast<UpdateExView>(shared_from_this());
    auto button = CreateButton::popNormalButton(frame, platform::Owner::of(weakSelf), [this, action](platform::Control&) { (this->*action)(); },
                                                image, "", "", "", "");
    button->setBackgroundImage(normalBg);
    button->setBackgroundImage(highlightedBg, platform::ControlState::Highlighted);
    // Changes only the image insets; the content and title insets are kept as they are.
    button->setInsets(button->contentEdgeInsets, button->titleEdgeInsets, {-3, -20, 0, 0});
    addSubview(button);
    return button;
}

void UpdateExView::initUpdateUI()
{
    // Without a slot or its static monster, nothing is built and energy stays null.
    if (!slotInfo || !monster) return;
    const platform::Size screen = platform::Screen::size();
    const int monsterId = slotInfo->monsterId;
    const int level = slotInfo->monsterLevel;
    const int grade = slotInfo->getGrade();
    // A revive keeps the level and grade. Otherwise the level rises by one but never past 2: level
    // 1 goes to 2, and level 2 stays at 2.
    const int targetLevel = isRevive ? level : std::min(level + 1, 2);
    const int targetGrade = isRevive ? grade : slotInfo->getNextGrade();
    // The buttons switch to soul payments only when the next grade is actually higher.
    const bool gradeUp = targetGrade > grade;
    auto current = slotInfo->getLevelData(level, grade);
    auto target = slotInfo->getLevelData(targetLevel, targetGrade);
    // Growth is the difference of the two grade rates in percentage points: rates of 0.10 and 0.25
    // give 15. It is 0 without a grade-up.
    const float hpGrowth = gradeUp ? (MonsterGrade::getUpHpRate(monsterId, targetGrade) - MonsterGrade::getUpHpRate(monsterId, grade)) * 100 : 0;
    const float attackGrowth =
        gradeUp ? (MonsterGrade::getUpAttackRate(monsterId, targetGrade) - MonsterGrade::getUpAttackRate(monsterId, grade)) * 100 : 0;
    // The update time is divided by 1000 and truncated to an int before formatting.
    const std::string timeText = GameMonster::getUpdateTimeStr(int32_t(monster->getUpdateTime(targetLevel) / 1000));
    auto picture = GameMonsterImage::getFullImage(monsterId, level);
    // The centre rect comes from the current-level picture and both rows use it, so both pictures
    // get the same scale. An empty rect makes getMonsterView leave the picture out.
    const platform::Rect centre = picture ? ImageHelper::getCenterRect(picture, true, false) : platform::Rect{};

    _titleText = GameBase::getLocalString(isRevive ? "reviveText" : (slotInfo->checkCanUpGrade() ? "updradeText" : "updateText"));
    // The cost is that of level + 1, or of level 1 for a revive. A revive at level 2 then adds 2
    // to the crystals and to each of the five element energies.
    energy = copyOf(monster->getUpdateEnergy(isRevive ? 1 : level + 1));
    if (isRevive) {
        energy->token += level;
        addToEveryEnergy(*energy, level);
    }

    auto title = UIElementFactory::createTitleView(_titleText);
    platform::Rect titleFrame = title->frame();
    // Only the origin changes: x centres a 126-wide box on the screen, whatever the title's own
    // width.
    titleFrame.origin = {(screen.width - 126) / 2, 45};
    title->setFrame(titleFrame);
    addSubview(title);
    addSubview(TopMaterialControl::initWithSoul({0, 0, screen.width, platform::Device::current().isTablet() ? 96.f : 48.f}));
    auto background = std::make_shared<platform::ImageView>(ImageService::load("update_ex_bg"));
    const platform::Size bg = background->bounds().size;
    const bool small = LabLayout::isScreen640x960();
    // On 640x960 screens the panel top is fixed at 80. Elsewhere the panel is centred, raised 8
    // and truncated: a screen 568 high with a 400-high panel gives 84 - 8 = 76.
    const float bgTop = small ? 80 : float(int((screen.height - bg.height) / 2 - 8));
    background->setFrame({(screen.width - bg.width) / 2, bgTop, bg.width, bg.height});
    // This must be set before the rows are built, because getMonsterView limits the name width
    // with it.
    panelRight_ = (screen.width + bg.width) / 2 - kPanelBorder;
    addSubview(background);
    std::weak_ptr<UpdateExView> weakSelf = std::static_pointer_cast<UpdateExView>(shared_from_this());
    addSubview(CreateButton::popCloseButton(45, int(screen.width - 48), platform::Owner::of(weakSelf), [this](platform::Control&) { buttonCloseClick(); }));
    // The current row sits 5 below the panel top, is greyed for a revive, and has no growth or
    // time. The target row sits 153 lower and shows the growth and the time.
    addSubview(getMonsterView(int(bgTop + 5), level, grade, current, 0, 0, "", centre, isRevive));
    addSubview(getMonsterView(int(bgTop + 158), targetLevel, targetGrade, target, hpGrowth, attackGrowth, timeText, centre, false));

    // The buttons start 1 below the panel, or 3 higher on small screens.
    const int buttonTop = int(bgTop + bg.height + 1) - (small ? 3 : 0);
    auto selected = ImageService::load("pop_btn_sel");
    auto normal = ImageService::load("pop_btn");
    if (gradeUp) {
        // Only the normal background is stretched here; the selected image goes in as the
        // highlighted background unchanged.
        initSoulButton(buttonTop, targetGrade, selected, normal ? normal->stretchable(15, 15) : nullptr);
        return;
    }
    auto normalBg = normal ? normal->stretchable(15, 15) : nullptr;
    auto selectedBg = selected ? selected->stretchable(15, 15) : nullptr;
    // Buttons keep a 39-point margin on each side of the screen.
    const float width = screen.width - 78;
    // Pays crystals through the base tokenButtonTouch. The amount turns red when the cost exceeds
    // the player's crystals.
    _firstButton = payButton({39, float(buttonTop), width, kUpdateButtonHeight}, &UpdateExView::tokenButtonTouch, "crystal_element_icon", normalBg, selectedBg);
    _firstButton->addSubview(amountLabel({25, 0, width - 25, kUpdateButtonHeight - 4}, platform::format(" × %d", {energy->token}),
                                         energy->token > GameData::shareInstance()->getToken(), platform::TextAlignment::Center));
    _secondButton = payButton({39, float(buttonTop + 42), width, kUpdateButtonHeight}, &UpdateExView::energy2ButtonTouch, "", normalBg, selectedBg);
    auto energies = EnergyView::initWithData({(width - 140) / 2, 5, 170, 20}, energy);
    // Turned off so that the energies view does not take touches itself.
    energies->setUserInteractionEnabled(false);
    _secondButton->addSubview(energies);
}

void UpdateExView::initSoulButton(int y, int grade2, const platform::ImagePtr& img, const platform::ImagePtr& newBgImage)
{
    auto gameData = GameData::shareInstance();
    // Overwrites the cost copied in initUpdateUI, so energy must already be set. Soul comes from
    // the grade's first up token. Crystals and each element energy become twice the grade, capped
    // at MaxMonsterGrade: grade 3 with a cap of 5 gives 6, and grade 7 gives 10.
    energy->soul = MonsterGrade::getUpToken1(slotInfo->monsterId, grade2);
    const int capped = std::min(grade2, GameInfo::configInstance()->MaxMonsterGrade);
    energy->token = 2 * capped;
    energy->energy1 = energy->energy2 = energy->energy3 = energy->energy4 = energy->energy5 = 2 * capped;

    const float width = platform::Screen::size().width - 78;
    const platform::Font font = UiEdition::font(14, 14, UiEdition::kTrebuchet);
    // Puts the soul icon, vertically centred, at x 0 and the amount label just past it. Returns
    // the label's frame so that the caller can place the next item after it.
    auto soulAmount = [&](platform::View& container, float height) {
        auto soul = std::make_shared<platform::ImageView>(ImageService::load("monster_hero_soul_item"));
        const platform::Size icon = soul->bounds().size;
        soul->setFrame({0, (height - icon.height) / 2, icon.width, icon.height});
        container.addSubview(soul);
        const std::string text = platform::format("× %d", {energy->soul});
        const platform::Size size = TextMeasure::getTextSize(text, font);
        // The x is truncated to whole points, and the width is the measured text plus 4.
        auto label = amountLabel({float(int(icon.width + 2)), (height - size.height) / 2, size.width + 4, size.height}, text,
                                 energy->soul > gameData->getSoul(), platform::TextAlignment::Left);
        container.addSubview(label);
        return label->frame();
    };

    // The first choice pays soul and crystals, with the crystal icon 10 past the soul amount and
    // its amount 2 past the icon.
    _firstButton = payButton({39, float(y), width, kUpdateButtonHeight}, &UpdateExView::soulToken1ButtonTouch, "", newBgImage, img);
    auto first = platform::View::make(platform::Rect{0, 0, width, kUpdateButtonHeight});
    first->setUserInteractionEnabled(false);
    const platform::Rect soulFrame = soulAmount(*first, kUpdateButtonHeight);
    auto crystal = std::make_shared<platform::ImageView>(ImageService::load("crystal_element_icon"));
    const platform::Size crystalSize = crystal->bounds().size;
    const float crystalX = float(int(soulFrame.origin.x + soulFrame.size.width + 10));
    crystal->setFrame({crystalX, (kUpdateButtonHeight - crystalSize.height) / 2, crystalSize.width, crystalSize.height});
    first->addSubview(crystal);
    const std::string tokenText = platform::format("× %d", {energy->token});
    const platform::Size tokenSize = TextMeasure::getTextSize(tokenText, font);
    const float tokenX = float(int(crystalX + crystalSize.width + 2));
    first->addSubview(amountLabel({tokenX, (kUpdateButtonHeight - tokenSize.height) / 2, tokenSize.width + 4, tokenSize.height}, tokenText,
                                  energy->token > gameData->getToken(), platform::TextAlignment::Left));
    // The content is measured and then centred in the button: with a button 242 wide and content
    // 120 wide, it starts at 61 and is raised by 1.
    const float firstWidth = float(int(tokenX + tokenSize.width + 4));
    first->setFrame({(width - firstWidth) / 2, -1, firstWidth, kUpdateButtonHeight});
    _firstButton->addSubview(first);

    // The second choice pays soul and energies. The energies view, fixed at 138 wide, sits 8 past
    // the soul amount, and the whole is centred and raised by 2.
    _secondButton = payButton({39, float(y + 42), width, kUpdateButtonHeight}, &UpdateExView::soulEnergy1ButtonTouch, "", newBgImage, img);
    auto second = platform::View::make(platform::Rect{0, 0, width, kUpdateButtonHeight});
    second->setUserInteractionEnabled(false);
    const platform::Rect secondSoul = soulAmount(*second, kUpdateButtonHeight);
    const float energyX = float(int(secondSoul.origin.x + secondSoul.size.width + 8));
    auto energies = EnergyView::initWithData({energyX, 8, 138, 20}, energy);
    energies->setUserInteractionEnabled(false);
    second->addSubview(energies);
    const float secondWidth = float(int(energyX + 138));
    second->setFrame({(width - secondWidth) / 2, -2, secondWidth, kUpdateButtonHeight});
    _secondButton->addSubview(second);
}

void UpdateExView::soulToken1ButtonTouch()
{
    SoundEngine::shareInstance()->playSound(4);
    auto gameData = GameData::shareInstance();
    // Soul is checked before crystals, so only the first shortfall gets its message. Both messages
    // lead to view 5 if confirmed. A full payment uses energy type 2.
    if (energy->soul > gameData->getSoul())
        showMissing("token1NoEnough", 5);
    else if (energy->token > gameData->getToken())
        showMissing("navigateMarket", 5);
    else
        closeWithUpdate(2);
}

void UpdateExView::soulEnergy1ButtonTouch()
{
    SoundEngine::shareInstance()->playSound(4);
    auto gameData = GameData::shareInstance();
    // Soul is checked before energies. An energy shortfall leads to view 3, and a full payment
    // uses energy type 3.
    if (energy->soul > gameData->getSoul())
        showMissing("token1NoEnough", 5);
    else if (!gameData->checkEnergy(*energy))
        showMissing("callMissEnergyMsg", 3);
    else
        closeWithUpdate(3);
}

std::shared_ptr<platform::View> UpdateExView::getMonsterView(int y, int level, int grade, const std::shared_ptr<MonsterData>& data, float hpRate,
                                                             float attackRate, const std::string& timeStr, platform::Rect monsterCenterRect,
                                                             bool grey)
{
    // Each row is as wide as the popup and 150 tall. The last parameter greys the picture and the
    // name.
    auto row = platform::View::make(platform::Rect{0, float(y), bounds().size.width, 150});
    const int monsterId = slotInfo->monsterId;
    auto picture = GameMonsterImage::getFullImage(monsterId, level);
    if (grey && picture) picture = ImageHelper::getGrayImage(picture);
    if (picture && monsterCenterRect.size.width > 0) {
        const float rw = monsterCenterRect.size.width;
        const float rh = monsterCenterRect.size.height;
        // Scale by the centre width rw: below 180 it is rw/180, up to 204 it is 1, and from 205 it
        // is 1.08. If the scaled centre would exceed 150 in height, the scale drops by 15%. Then k
        // maps the centre width to 120 * scale. For example, rw 150 and rh 200 give a scale of
        // 0.833 and a height of 133 (no cut), so k is 0.667 and the centre is drawn 100 wide.
        float scale = rw < 180 ? rw / 180 : (rw < 205 ? 1 : 1.08f);
        if (rh * scale * 120 / rw > 150) scale *= 0.85f;
        const float k = scale * 120 / rw;
        const platform::Size own = picture->size();
        auto image = std::make_shared<platform::ImageView>(picture);
        // Centres the scaled picture in a 130 by 113 box at (13, 21). It then shifts the picture
        // vertically so that the middle of the centre rect, not of the whole picture, lies on the
        // box's middle.
        image->setFrame({(130 - own.width * k) / 2 + 13, (113 - own.height * k) / 2 + 21 + k * (own.height / 2 - (monsterCenterRect.origin.y + rh / 2)),
                         own.width * k, own.height * k});
        row->addSubview(image);
    }
    const std::string name = monster->getMonsterName();
    const platform::Color nameColor =
        grey ? platform::Color::gray(0.5f) : GameMonsterImage::getRarityColor(monster->rarity).value_or(platform::Color::white());
    auto nameLabel = CreateLable::CreateStrokeLable({142, 30, 10, 16}, nameColor, 14, platform::Color::black(), 2, name, false,
                                                    platform::TextAlignment::Left);
    const std::string levelText = platform::format("(%@)", {GameMonster::getLevelName(level)});
    auto levelLabel = CreateLable::CreateSimpleLable({0, 30, 70, 16}, platform::Color::rgb(114, 81, 33), 13, levelText, false,
                                                     platform::TextAlignment::Left);
    // A long name shrinks to fit, so that the level name after it still ends on the panel.
    const float levelRoom = panelRight_ > 0 ? panelRight_ - TextMeasure::getTextSize(levelText, levelLabel->font()).width - 3 - 142 : 157;
    // The name gets the smallest of 157, its measured width plus 2 (truncated), and the room that
    // was left.
    const float nameWidth =
        std::min({157.f, float(int(TextMeasure::getTextSize(name, nameLabel->font()).width + 2)), std::floor(levelRoom)});
    nameLabel->setFrame({142, 30, nameWidth, 16});
    nameLabel->setAdjustsFontSizeToFitWidth(true);
    // Names in the rarity colours, white for the commonest, and the pale figures do not read on the cream
    // panel: each lies on a deep plate of its own.
    row->addSubview(rowPlate("update_name_plate", {142 - kRowPlateMargin, 30 - 4, nameWidth + 2 * kRowPlateMargin, 24}));
    row->addSubview(nameLabel);
    levelLabel->setFrame({142 + nameWidth + 3, 30, 70, 16});
    row->addSubview(levelLabel);
    // With a time there are three figure rows, otherwise two. The plate height is (rows - 1) * 17
    // + 13 + 5, which gives 35 for two rows and 52 for three.
    const float figureRows = timeStr.empty() ? 2 : 3;
    row->addSubview(rowPlate("update_figure_plate", {145 - kRowPlateMargin, 56 - 2 - kRowPlateMargin / 2,
                                                     76 + 2 * kRowPlateMargin, (figureRows - 1) * kFigureRowHeight + kFigureHeight + kRowPlateMargin}));
    // HP and attack come from the level data, or 0 when there is none.
    row->addSubview(HpVerticalView::initWithData({145, 56, 150, 57}, data ? data->getBattleHp() : 0, data ? data->getBattleAttack() : 0, 17, hpRate,
                                                 attackRate, timeStr, platform::Color::rgb(230, 230, 230), platform::Color::black()));
    // The skills drop 16 lower when the third figure row is present.
    const float skillY = timeStr.empty() ? 96 : 112;
    row->addSubview(SkillHView::caption({142, skillY}, kSkillRowX, platform::Color::rgb(112, 77, 25)));
    row->addSubview(SkillHView::initWithData({kSkillRowX, skillY - 3, 120, 22}, MonsterSkillList::getUserMonsterSkill(*monster, level, nullptr), monsterId,
                                             level));
    // The grade badge appears only from grade 1 up.
    if (grade >= 1) row->addSubview(LevelView::initWithData({20, 7, 29, 29}, grade));
    return row;
}

std::shared_ptr<platform::View> UpdateExView::createMonsterView(platform::Rect frame, int monsterId)
{
    // Shows the monster at level 2 with its static level row, independent of any slot.
    constexpr int kTopLevel = 2;
    auto view = platform::View::make(frame);
    auto info = GameInfo::shareInstance();
    auto monster = info->getGameMonster(monsterId);
    auto row = info->getMonsterLevel(monsterId, kTopLevel);
    auto picture = GameMonsterImage::getFullImage(monsterId, kTopLevel);
    if (picture) {
        const platform::Rect centre = ImageHelper::getCenterRect(picture, true, false);
        // The centre width is held at 1 or more so that the divisions below cannot divide by zero.
        // The scale uses 170 and 114 where the popup rows use 180 and 120.
        const float rw = std::max(1.f, centre.size.width);
        const float rh = centre.size.height;
        float scale = rw < 170 ? rw / 170 : (rw < 205 ? 1 : 1.08f);
        if (rh * scale * 114 / rw > 150) scale *= 0.85f;
        const float k = scale * 114 / rw;
        const platform::Size own = picture->size();
        const float width = own.width * k;
        const float height = own.height * k;
        const float x = (130 - width) / 2 + 20;
        const float y = (113 - height) / 2 + 6 + k * (own.height / 2 - (centre.origin.y + rh / 2));
        // The light is a square 30 narrower than the picture, truncated and centred on it. It is
        // tagged and set turning.
        const float side = float(int(width - 30));
        auto light = std::make_shared<platform::ImageView>(ImageService::load("battle_win_light"));
        light->setFrame({x + (width - side) / 2, y + (height - side) / 2, side, side});
        light->setTag(100020);
        view->addSubview(light);
        AnimationHelper::animateRotate(light);
        auto image = std::make_shared<platform::ImageView>(picture);
        // The picture view is sized before getThumbnail reads it and moved to x, y only
        // afterwards.
        image->setFrame({0, 0, width, height});
        if (auto glow = ImageHelper::createImageWithGlow(ImageHelper::getThumbnail(*image), 4, platform::Color::rgb(250, 211, 105), 5, true)) {
            const platform::Size size = glow->size();
            auto glowView = std::make_shared<platform::ImageView>(glow);
            // The glow is centred on the picture, with its offsets truncated to whole points.
            glowView->setFrame({x - float(int((size.width - width) / 2)), y - float(int((size.height - height) / 2)), size.width, size.height});
            view->addSubview(glowView);
        }
        image->setFrame({x, y, width, height});
        view->addSubview(image);
    }
    // Without a static monster the name is empty and no skills are added. HP and attack fall back
    // to 0 without a level row.
    const std::string name = monster ? monster->getMonsterName() : std::string();
    auto label = CreateLable::CreateStrokeLable({152, 22, 10, 16}, platform::Color::rgb(255, 66, 0), 14, platform::Color::white(), 2, name, false,
                                                platform::TextAlignment::Left);
    label->setFrame({152, 22, std::min(157.f, float(int(TextMeasure::getTextSize(name, label->font()).width + 2))), 16});
    view->addSubview(label);
    view->addSubview(HpVerticalView::initWithData({155, 48, 150, 57}, row ? row->hp : 0, row ? row->attack : 0, 17, "",
                                                  platform::Color::rgb(230, 230, 230), platform::Color::black()));
    if (monster)
        view->addSubview(SkillHView::initWithData({152, 85, 120, 22}, MonsterSkillList::getUserMonsterSkill(*monster, kTopLevel, nullptr), monsterId,
                                                  kTopLevel));
    return view;
}
