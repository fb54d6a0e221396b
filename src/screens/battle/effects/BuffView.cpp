/*
 * Shows one monster's buffs as a row of 28-point icons, each with a good or bad background, the
 * skill picture and, when asked for, a stroked count. initWithData stores the unscaled frame and
 * maxBuff before initUI, so the first drawing already knows its limits. initUI draws the row once
 * and then subscribes to the buff-change and slot-dead notifications, keeping only those posted
 * for this monster. onSkillChanged tears down and rebuilds every icon, first clearing the buffs of
 * an empty or dead monster, and scales the whole row when more than maxBuff icons are shown.
 */
#include "screens/battle/effects/BuffView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/monster/MonsterItem.h"
#include "model/skill/SkillBase.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ImageView.h"

using platform::Rect;

std::shared_ptr<BuffView> BuffView::initWithData(Rect frame, std::shared_ptr<MonsterItem> monster, int32_t maxBuff)
{
    auto view = std::make_shared<BuffView>(frame);
    view->maxBuff = maxBuff;
    // rect keeps the unscaled frame; each rebuild returns to it before scaling, so scales never
    // compound.
    view->rect = frame;
    view->monsterItem = std::move(monster);
    view->initUI();
    return view;
}

void BuffView::initUI()
{
    BaseView::initUI();
    buffViews.clear();
    onSkillChanged();
    auto owner = platform::Owner::of(std::static_pointer_cast<BuffView>(shared_from_this()));
    auto& center = platform::NotificationCenter::defaultCenter();
    // The posted object is compared by address with this view's monster, so notifications for
    // other combatants are ignored.
    center.addObserver(owner, "NotifyMonsterBuffChanaged", [this](const platform::Notification& note) {
        if (monsterItem && note.object.get() == monsterItem.get())
            onSkillChanged();
    });
    center.addObserver(owner, "NotifySlotDeadChanaged", [this](const platform::Notification& note) {
        // Buffs are only cleared and the row redrawn when the slot's monster is actually empty or
        // dead.
        if (monsterItem && note.object.get() == monsterItem.get() && monsterItem->checkEmptyOrDead()) {
            monsterItem->removeAllBuff();
            onSkillChanged();
        }
    });
}

std::string BuffView::countText(int32_t count)
{
    // The test is strictly above 1000 and the division truncates: 1000 gives "1000", 1500 gives
    // "1k" and 2999 gives "2k".
    return count > 1000 ? std::to_string(count / 1000) + "k" : std::to_string(count);
}

void BuffView::onSkillChanged()
{
    // Old icons are removed first, so repeated calls never stack rows.
    for (auto& icon : buffViews)
        icon->removeFromSuperview();
    buffViews.clear();
    if (monsterItem && monsterItem->checkEmptyOrDead())
        monsterItem->removeAllBuff();
    const auto buffs = monsterItem ? monsterItem->getBuffSkills() : SkillArray{};
    for (const auto& buff : buffs) {
        if (!buff || !buff->isShow)
            continue;
        // Icons step 30 points apart and are indexed by the shown icons only, so hidden buffs
        // leave no gaps; the third shown icon starts at x 60.
        auto icon = std::make_shared<platform::ImageView>(Rect(30.f * static_cast<float>(buffViews.size()), 0, 28, 28));
        icon->setImage(ImageService::load(buff->isGoodBuff ? "monster_skill_good_bg" : "monster_skill_bad_bg"));
        auto skillImage = std::make_shared<platform::ImageView>(Rect(3, 3, 22, 22));
        skillImage->setImage(ImageService::load(platform::format("monster_skill_%d", {buff->skillId})));
        icon->addSubview(skillImage);
        if (buff->isShowBuffCount && buff->buffCount > 0) {
            auto count = CreateLable::CreateStrokeLable(Rect(0, 2, 28 - 2, 12), platform::Color::rgb(250, 237, 197), 14,
                                                        platform::Color::black(), 2, countText(buff->buffCount), false,
                                                        platform::TextAlignment::Right);
            count->setFont(platform::Font(UiEdition::isEnVersion() ? UiEdition::kEnglishFont : UiEdition::kTrebuchet, 10));
            icon->addSubview(count);
        }
        addSubview(icon);
        buffViews.push_back(icon);
    }
    const auto shown = static_cast<int32_t>(buffViews.size());
    if (shown > maxBuff && shown > 0) {
        // The row is fitted into rect's width: 6 icons in a 120-wide rect give 120 / 180, a factor
        // of about 0.67.
        const float factor = rect.width() / (static_cast<float>(shown) * 30);
        // The transform is reset before setFrame so that the frame is applied unscaled; the scale
        // then shrinks the row about its centre.
        setTransform(platform::AffineTransform::identity());
        setFrame(rect);
        setTransform(platform::AffineTransform::scale(factor, factor));
        // Moving the centre keeps the scaled size; the row starts at the rectangle's left edge again.
        setCenter({center().x + rect.x() - frame().x(), center().y});
    } else {
        // Within the limit, any earlier scale is undone.
        setTransform(platform::AffineTransform::identity());
        setFrame(rect);
    }
}
