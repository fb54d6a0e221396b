/*
 * Builds the popup that starts mixing one recipe: the product icons, the name on a rarity-coloured
 * strip, the mix time, and a button priced either in five equal energies or in dust.
 * setupWithRecipe does all the layout and keeps the recipe for the click. mixRecipe asks
 * BHAlchemist to mix. When it refuses, the popup either offers the energy island through the
 * delegate or offers to buy the missing dust with crystals and then tries again. Closing is
 * animated except when the popup hands over to the delegate.
 */
#include "screens/lab/alchemy/MixRecipeView.h"

#include "BaseFunction/BHTimeSpan.h"
#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/alchemy/BHAlchemist.h"
#include "model/alchemy/BHRecipe.h"
#include "model/monster/MonsterCard.h"
#include "model/player/GameData.h"
#include "model/static/GameEnergy.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameRune.h"
#include "model/world/market/GameMarket.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Device.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "screens/lab/monster/MonsterIconStartView.h"
#include "screens/lab/monster/RecipeIconView.h"
#include "screens/lab/strips/EnergyView.h"
#include "screens/lab/strips/TopMaterialControl.h"

// The registry's builder shows the heal recipe.
POPUP_CLASS_REGISTER_WITH(MixRecipeView, [] {
    auto popup = PopViewBase::create<MixRecipeView>();
    popup->setupWithRecipe(BHRecipe::healRecipe());
    return popup;
});

namespace {
// The strips under the name and the mix-time line reach this far past their texts and keep their rounded ends.
constexpr float kLineStripMargin = 8;
constexpr float kLineStripCap = 10;
// Height of the name and mix-time labels; a taller strip is centred on the label.
constexpr float kLineHeight = 15;

// A picture stretched under a line of text, centred on the panel, where the cream panel cannot carry the text.
std::shared_ptr<platform::ImageView> stripUnderLine(const char* picture, float panelWidth, float lineY, float textWidth)
{
    auto strip = std::make_shared<platform::ImageView>();
    if (auto image = ImageService::load(picture)) {
        strip->setImage(image->stretchable(kLineStripCap, 0));
        const float width = textWidth + 2 * kLineStripMargin;
        strip->setFrame({(panelWidth - width) / 2, lineY - (image->size().height - kLineHeight) / 2, width, image->size().height});
    }
    return strip;
}

float iconSide()
{
    return platform::Device::current().isTablet() ? 174 : 96;
}
}  // namespace

std::shared_ptr<MixRecipeView> MixRecipeView::self()
{
    return std::static_pointer_cast<MixRecipeView>(shared_from_this());
}

// A freshly created card for display only: collected, level 0, not marked new, with the given
// star.
std::shared_ptr<MonsterCard> MixRecipeView::createTempCard(int monsterId, int star)
{
    auto card = MonsterCard::create();
    card->monsterId = monsterId;
    card->MonsterCardState = MonsterCard::stateCollected;
    card->monsterLevel = 0;
    card->star = star;
    card->isNew = false;
    return card;
}

// For a card recipe the player has collected, the held star shows at x 32 and the next star at the
// mirrored place, with an arrow centred between them at icon mid-height; otherwise one star-0 card
// is centred. Example: panel 300 and side 96 put the right card at x 172 and a lone card at x 102.
// Runes show their rune icon; other recipes load a picture named by their identifier.
void MixRecipeView::addProductIcons(float panelWidth)
{
    const float side = iconSide();
    if (_recipe->type == BHRecipe::cardType) {
        auto held = GameData::shareInstance()->getMonsterCard(_recipe->referenceId);
        auto addCard = [&](float x, int star) {
            auto icon = MonsterIconStartView::initWithFront({x, 50, side, side});
            icon->setupWithMonsterCard(createTempCard(_recipe->referenceId, star));
            _root->addSubview(icon);
        };
        if (held && held->MonsterCardState == MonsterCard::stateCollected) {
            addCard(32, held->star);
            addCard(panelWidth - side - 32, held->star + 1);
            auto arrow = std::make_shared<platform::ImageView>(ImageService::load("alchemist_arrow"));
            const platform::Size size = arrow->bounds().size;
            arrow->setFrame({(panelWidth - size.width) / 2, (side - size.height) / 2 + 50, size.width, size.height});
            _root->addSubview(arrow);
        } else {
            addCard((panelWidth - side) / 2, 0);
        }
        return;
    }
    auto icon = RecipeIconView::recipeIconView();
    icon->setFrame({(panelWidth - side) / 2, 50, side, side});
    if (_recipe->type == BHRecipe::runeType)
        icon->setupWithRune(_recipe->referenceId);
    else
        icon->setup(ImageService::load(_recipe->identifier), "");
    _root->addSubview(icon);
}

// Builds every view and stores the recipe that mixRecipe later uses. The material strip is 96 tall
// on a tablet and 48 otherwise; the panel takes its background picture's size, centred in the
// popup.
void MixRecipeView::setupWithRecipe(const std::shared_ptr<BHRecipe>& recipe)
{
    _recipe = recipe;
    const platform::Size size = bounds().size;
    _materialControl = TopMaterialControl::initWithFrame({0, 0, size.width, platform::Device::current().isTablet() ? 96.f : 48.f});
    addSubview(_materialControl);
    auto panelImage = ImageService::load("alchemist_mix_bg");
    const platform::Size panel = panelImage ? panelImage->size() : platform::Size{};
    _root = platform::View::make(platform::Rect{(size.width - panel.width) / 2, (size.height - panel.height) / 2, panel.width, panel.height});
    _root->addSubview(std::make_shared<platform::ImageView>(panelImage));
    addProductIcons(panel.width);

    const bool english = UiEdition::isEnVersion();
    auto name = std::make_shared<UIStrokeLabel>(platform::Rect{0, 163, panel.width, 15});
    name->setText(recipe->name);
    name->setTextAlignment(platform::TextAlignment::Center);
    name->setBackgroundColor(platform::Color::clear());
    name->setFont(english ? platform::Font(UiEdition::kEnglishFont, 15) : platform::Font::systemFont(14));
    platform::Color nameColor = platform::Color::black();
    // Cards and runes take their rarity colour when the static data has one; potions, and any
    // lookup that fails, stay black.
    if (recipe->type == BHRecipe::cardType) {
        if (auto monster = GameInfo::shareInstance()->getGameMonster(recipe->referenceId))
            nameColor = GameMonsterImage::getRarityColor(monster->rarity).value_or(nameColor);
    } else if (recipe->type == BHRecipe::runeType) {
        if (auto rune = GameInfo::shareInstance()->getGameRune(recipe->referenceId))
            nameColor = GameMonsterImage::getRarityColor(rune->rarity).value_or(nameColor);
    }
    name->setTextColor(nameColor);
    name->setStrokeColor(platform::Color::white(), 1);
    // A rarity colour in its thin white outline reads on a deep tone; a potion's black name reads on the cream.
    if (recipe->type != BHRecipe::potionType)
        _root->addSubview(stripUnderLine("alchemist_name_strip", panel.width, 163, TextMeasure::getTextSizeWithStroke(recipe->name, name->font()).width));
    _root->addSubview(name);

    const platform::Font measure = english ? platform::Font(UiEdition::kEnglishFont, 15) : platform::Font::systemFont(14);
    const std::string caption = GameBase::getLocalString("mixTime");
    const std::string time = BHTimeSpan::fromInterval(recipe->duration)->toString();
    const float captionWidth = TextMeasure::getTextSize(caption, measure).width;
    const float timeWidth = TextMeasure::getTextSizeWithStroke(time, measure).width;
    // Caption and time sit side by side with a 2-point gap and are centred as one block. Example:
    // panel 300, caption 80 and time 60 give a block 142 wide starting at x 79.
    const float x = (panel.width - (captionWidth + timeWidth + 2)) / 2;
    // The pale time in its dark outline reads on a mid tone, not on the cream panel.
    _root->addSubview(stripUnderLine("alchemist_time_strip", panel.width, 198, captionWidth + timeWidth + 2));
    _root->addSubview(CreateLable::CreateSimpleLable({x, 198, captionWidth, 15}, platform::Color::rgb(115, 57, 23), 15, caption, false,
                                                     platform::TextAlignment::Center));
    auto timeLabel = CreateLable::CreateStrokeLable({x + captionWidth + 2, 198, timeWidth, 15}, platform::Color::rgb(230, 230, 230), 14,
                                                    platform::Color::black(), 2, time, false, platform::TextAlignment::Left);
    timeLabel->setFont(english ? platform::Font(UiEdition::kEnglishFont, 14) : platform::Font(UiEdition::kTrebuchet, 14));
    _root->addSubview(timeLabel);

    std::weak_ptr<MixRecipeView> weakSelf = self();
    auto owner = platform::Owner::of(weakSelf);
    const platform::Rect buttonFrame{39, 230, size.width - 78, 35};
    // A recipe with elements costs energy: the button shows five energies, each set to elements,
    // and the energy strip ignores touches so taps reach the button. Otherwise the button shows
    // the dust cost, with its title red when the player holds less dust.
    if (recipe->elements >= 1) {
        auto button = CreateButton::popNormalButton(buttonFrame, owner, [this](platform::Control&) { btnMixClick(); }, "", "", "", "", "");
        button->setBackgroundImage(ImageService::loadStretchable("pop_btn", 15, 15));
        button->setBackgroundImage(ImageService::loadStretchable("pop_btn_sel", 15, 15), platform::ControlState::Highlighted);
        _energy = std::make_shared<GameEnergy>();
        _energy->energy1 = _energy->energy2 = _energy->energy3 = _energy->energy4 = _energy->energy5 = recipe->elements;
        auto energies = EnergyView::initWithData({(buttonFrame.size.width - 140) / 2, 5, 170, 20}, _energy);
        energies->setUserInteractionEnabled(false);
        button->addSubview(energies);
        _mixButton = button;
    } else {
        auto button = CreateButton::popSmallIconButton(buttonFrame, owner, [this](platform::Control&) { btnMixClick(); },
                                                       std::to_string(recipe->costDust()), "top_energy_8");
        // The title is recoloured only if the view with that tag is a Label.
        if (GameData::shareInstance()->getDust() < recipe->costDust())
            if (auto* title = dynamic_cast<platform::Label*>(button->viewWithTag(PopButton::kTitleTag)))
                title->setTextColor(platform::Color::rgb(255, 0, 0));
        _mixButton = button;
    }
    _root->addSubview(_mixButton);
    _root->addSubview(CreateButton::bgButton({panel.width - 35, 3, 26, 27}, owner, [this](platform::Control&) { btnCloseClick(); }, "pop_btn_close",
                                             "", ""));
    addSubview(_root);
}



// The tutorial notice is posted once mixRecipe returns, whatever the mix did.
void MixRecipeView::btnMixClick()
{
    SoundEngine::shareInstance()->playSound(4);
    mixRecipe();
    platform::NotificationCenter::defaultCenter().post("NotifyToturialNext", shared_from_this());
}

void MixRecipeView::btnCloseClick()
{
    SoundEngine::shareInstance()->playSound(4);
    closeWithAnimal();
}

void MixRecipeView::mixRecipe()
{
    if (BHAlchemist::shareInstance()->mix(_recipe)) {
        closeWithAnimal();
        return;
    }
    std::weak_ptr<MixRecipeView> weakSelf = self();
    // With a dust cost under 1, the refusal is treated as missing energy, and the prompt offers
    // the energy island.
    if (_recipe->costDust() < 1) {
        PopMsgView::initPopWithData(GameBase::getLocalString("callMissEnergyMsg"))->showView([weakSelf](int answer) {
            auto self = weakSelf.lock();
            // Accepting closes without animation, then hands over to the delegate; with no
            // delegate the popup stays open.
            if (answer != 1 || !self) return;
            auto delegate = self->mixDelegate();
            if (!delegate) return;
            self->closeWithoutAnimal();
            delegate->navigateField();
        });
        return;
    }
    auto gameData = GameData::shareInstance();
    // Example: a cost of 500 against 320 held leaves 180 missing, which GameMarket prices in
    // tokens.
    const int missing = _recipe->costDust() - gameData->getDust();
    const int price = GameMarket::getDustPrice(missing);
    // Too few tokens only shows a notice; nothing is bought.
    if (gameData->getToken() < price) {
        PopMsgView::initWithSure(GameBase::getLocalString("mixDecomposeInfo2"))->showView();
        return;
    }
    PopMsgView::initCostCrystalPop(platform::format(GameBase::getLocalString("mixDecomposeInfo1"), {missing}), price)->showView([weakSelf, price](int answer) {
        auto self = weakSelf.lock();
        if (answer != 1 || !self) return;
        // After a successful purchase the mix is tried again, which closes the popup on success or
        // runs these checks once more.
        if (GameMarket::shareInstance()->buyDust(price)) self->mixRecipe();
    });
}
