/*
 * Builds the party's three-card strip and routes potion use through it. initUI makes three
 * CardViews at fixed x positions and registers the panel as each card's blood delegate, so a card
 * tap in potion mode arrives in onBloodClick. Slots reach the cards by position from a given list
 * (retSlotMonsters) or from the player's selected slots (resetSelMonster), and getSlotArray reads
 * them back in card order. Single and group potions are applied through GameData's extend instance
 * first; only when that returns true does the panel play effects over the cards and report through
 * tellUsed.
 */
#include "screens/battle/UserPanelView.h"

#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "screens/battle/effects/BuffView.h"
#include "screens/battle/effects/EffectImageFactory.h"

#include <algorithm>
#include <cmath>

using platform::Rect;

namespace {
// Card i gets tag 10000 + i.
constexpr int kPanelCardTag = 10000;
// Cards are 103 wide with a 3-point gap: 3, 3 + 103 + 3 = 109, and 109 + 106 = 215.
constexpr float kCardX[3] = {3, 109, 215};
}  // namespace

std::shared_ptr<UserPanelView> UserPanelView::initWithFrame(Rect frame)
{
    auto panel = std::make_shared<UserPanelView>(frame);
    panel->initUI();
    return panel;
}

// The null check covers cards that were never built because initUI did not run.
UserPanelView::~UserPanelView()
{
    for (auto& card : _cards)
        if (card)
            card->doViewDisappear();
}

void UserPanelView::initUI()
{
    BaseView::initUI();
    // shared_from_this needs the panel already owned by a shared_ptr, which initWithFrame ensures
    // by creating it before calling initUI.
    auto self = std::static_pointer_cast<UserPanelView>(shared_from_this());
    for (int i = 0; i < 3; ++i) {
        _cards[i] = CardView::initWithData(Rect(kCardX[i], 0, 103, 71), -1, 0, 1, 2);
        _cards[i]->setTag(kPanelCardTag + i);
        _cards[i]->bloodDelegate = self;
        addSubview(_cards[i]);
    }
}

void UserPanelView::doViewDisappear()
{
    BaseView::doViewDisappear();
    for (auto& card : _cards)
        card->doViewDisappear();
}

// For each position i the first selected slot with vsIndex i is used; when none matches the card
// is reset to a null slot and shows nothing.
void UserPanelView::retSlotMonsters(const std::vector<std::shared_ptr<SlotInfo>>& slots, bool checkRepeat, bool /*isEndless*/)
{
    for (int i = 0; i < 3; ++i) {
        std::shared_ptr<SlotInfo> found;
        for (const auto& slot : slots)
            if (slot && slot->isSelected && slot->vsIndex == i) {
                found = slot;
                break;
            }
        // Compares slot objects by pointer, so with checkRepeat a card already holding that same
        // slot, or an empty card with no match, is left untouched.
        if (checkRepeat && found == _cards[i]->slotInfo())
            continue;
        _cards[i]->resetMonster(found);
    }
}

void UserPanelView::resetSelMonster()
{
    auto data = GameData::shareInstance();
    for (int i = 0; i < 3; ++i) {
        auto& card = _cards[i];
        // First pass: a card whose monster's slot is no longer selected is emptied and the slot's
        // position freed to -1.
        if (card->monsterId >= 1) {
            auto slot = data->getSlotMonster(card->monsterId);
            if (slot && !slot->isSelected) {
                card->resetMonster(-1, 0);
                slot->vsIndex = -1;
            }
        }
        // Second pass on empty cards: takes selected slots that are unplaced or already claim
        // position i; the loop does not stop, so the card ends on the last such slot in list
        // order. Example: A selected with vsIndex -1 and B selected with vsIndex 0; card 1 takes
        // A, since B is held by card 0.
        if (card->monsterId < 1) {
            for (const auto& slot : data->slotLists) {
                if (!slot || !slot->isSelected || (slot->vsIndex != -1 && slot->vsIndex != i))
                    continue;
                card->resetMonster(slot->monsterId, slot->monsterLevel);
                slot->vsIndex = i;
            }
        }
    }
}

// Always returns exactly three entries in card order; an empty card yields a fresh slot with
// monsterId -1, so callers may index 0 to 2 without null checks.
std::vector<std::shared_ptr<SlotInfo>> UserPanelView::getSlotArray() const
{
    std::vector<std::shared_ptr<SlotInfo>> slots;
    for (const auto& card : _cards) {
        auto slot = card->monsterId != -1 ? card->slotInfo() : nullptr;
        if (!slot) {
            slot = SlotInfo::create();
            slot->monsterId = -1;
        }
        slots.push_back(slot);
    }
    return slots;
}

bool UserPanelView::checkHurtMember() const
{
    const auto party = getSlotArray();
    return std::any_of(party.begin(), party.end(), [](const auto& slot) {
        return !slot->checkEmptyOrDead() && slot->getBattleCurrentHp() < slot->getSlotHp();
    });
}

// Out-of-range indexes, such as an unplaced slot's vsIndex of -1, give null.
std::shared_ptr<CardView> UserPanelView::getCardView(int32_t index) const
{
    return index >= 0 && index < 3 ? _cards[index] : nullptr;
}

void UserPanelView::genMonstersEngry()
{
    for (auto& card : _cards)
        if (card->monsterId != -1)
            card->genMonsterAngry();
}

// Each card whose slot is neither empty nor dead gets a buff row 26 high, 30 above the card,
// matching its x and width.
void UserPanelView::initBuffViews()
{
    const auto slots = getSlotArray();
    for (int i = 0; i < 3; ++i) {
        if (slots[i]->checkEmptyOrDead())
            continue;
        const auto frame = _cards[i]->frame();
        addSubview(BuffView::initWithData(Rect(frame.x(), -30, frame.width(), 26), slots[i], 3));
    }
}

void UserPanelView::setBloodMode(int32_t potionType)
{
    // Each call flips the mode, so the same call both opens and closes it.
    _isBloodMode = !_isBloodMode;
    _potionType = potionType;
    for (auto& card : _cards) {
        auto slot = card->slotInfo();
        if (card->monsterId == -1 || !slot)
            continue;
        // On leaving, every filled card is switched off; on entering, only cards below full HP are
        // switched on, e.g. 90 of 100 yes, 100 of 100 no.
        if (!_isBloodMode)
            card->setBloodMode(false, potionType);
        else if (slot->getBattleCurrentHp() < slot->getHp())
            card->setBloodMode(true, potionType);
    }
}

void UserPanelView::closeBloodMode()
{
    // Calls setBloodMode once more with the stored type to flip the mode off; does nothing when
    // already off.
    if (_isBloodMode)
        setBloodMode(_potionType);
}

void UserPanelView::tellUsed(int32_t potionType)
{
    if (auto listener = delegate.lock())
        listener->onUsedPotion(potionType, 1);
}

void UserPanelView::onBloodClick(CardView& card, int32_t, int32_t)
{
    auto extend = GameData::extendInstance();
    // Type 1 heals only the tapped card's slot; type 2 applies the group potion to the whole party
    // whichever card was tapped; other types are ignored.
    if (_potionType == 1) {
        auto slot = card.slotInfo();
        if (!slot)
            return;
        if (!extend->addPotion(slot))
            return;
        playSmallEffect(slot);
    } else if (_potionType == 2) {
        if (!extend->addGroupPotion(getSlotArray()))
            return;
    } else {
        return;
    }
    tellUsed(_potionType);
}

void UserPanelView::doGroupBlood(int32_t potionType)
{
    const auto slots = getSlotArray();
    if (potionType == 2) {
        if (!GameData::extendInstance()->addGroupPotion(slots))
            return;
        playGroupEffect(slots, true, 0);
    } else if (potionType == 3) {
        playInvinceEffect(slots);
    } else {
        return;
    }
    tellUsed(potionType);
}

void UserPanelView::doMonsterReboot(const std::vector<std::shared_ptr<SlotInfo>>& slots, bool checkRepeat, bool isEndless)
{
    // The effect runs before the cards refresh and restores 100 percent of each slot's HP.
    playGroupEffect(slots, false, 100);
    retSlotMonsters(slots, checkRepeat, isEndless);
}

void UserPanelView::playOnCard(const std::shared_ptr<SlotInfo>& slot, const std::string& key, int32_t amount)
{
    // The card is found by the slot's vsIndex; a slot on no card is skipped quietly.
    auto card = getCardView(slot->vsIndex);
    if (!card)
        return;
    auto self = std::static_pointer_cast<UserPanelView>(shared_from_this());
    const auto size = card->bounds().size;
    std::function<void()> then;
    // A negative amount means effect only, with no number afterwards.
    if (amount >= 0)
        then = [self, card, amount, size] { self->playNumberEffect(std::to_string(amount), Rect(0, 0, size.width, size.height), card, false); };
    EffectImageFactory::playEffectOnView(self, card->frame(), key, then);
}

void UserPanelView::playSmallEffect(const std::shared_ptr<SlotInfo>& slot)
{
    playOnCard(slot, "return_small", GameInfo::configInstance()->getBloodHp(slot->getSlotHp()));
}

void UserPanelView::playGroupEffect(const std::vector<std::shared_ptr<SlotInfo>>& slots, bool isGroup, int32_t percent)
{
    for (const auto& slot : slots) {
        if (!slot || slot->monsterId == -1 || slot->checkEmptyOrDead())
            continue;
        // Group heals come from the config table; otherwise a percentage of slot HP computed in 64
        // bits, e.g. HP 2500 at 50 percent gives 1250.
        const int32_t amount = isGroup ? GameInfo::configInstance()->getGroupBloodHp(slot->getSlotHp())
                                       : static_cast<int32_t>(static_cast<int64_t>(slot->getSlotHp()) * percent / 100);
        playOnCard(slot, "return_big", amount);
    }
}

void UserPanelView::playInvinceEffect(const std::vector<std::shared_ptr<SlotInfo>>& slots)
{
    for (const auto& slot : slots)
        if (slot && slot->monsterId != -1 && !slot->checkEmptyOrDead())
            playOnCard(slot, "invince", -1);
}

void UserPanelView::playNumberEffect(const std::string& text, Rect rect, const std::shared_ptr<platform::View>& view, bool isCrtical)
{
    const platform::Font font(UiEdition::isEnVersion() ? UiEdition::kEnglishFont : UiEdition::kTrebuchet, 24);
    auto label = std::make_shared<UIStrokeLabel>();
    label->setTextColor(platform::Color::rgb(166, 255, 50));
    label->setFont(font);
    label->setStrokeColor(platform::Color::black(), 1);
    label->setText(text);
    const auto size = TextMeasure::getTextSizeWithStroke(text, font);
    // Centred across the rect and 10 above its middle: in a 103×71 rect a 40-wide text lands at x
    // = trunc(51.5 - 20) = 31, y = 25.5.
    label->setFrame(Rect(std::trunc(rect.width() / 2 - size.width / 2), rect.height() / 2 - 10, size.width, size.height));
    view->addSubview(label);
    AnimationHelper::animateDamage(label, isCrtical, -10, [](bool) {});
}
