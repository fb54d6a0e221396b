/*
 * Tests the factory that turns an effect key into an effect image on a layer. itemOn builds an
 * item whose target is on the enemy or player side at a given play rectangle. The key together
 * with that side picks the image class and its picture key. playEffectOnView plays an effect and
 * then runs a completion block, even for a key that has no frames.
 */
#include "BattleScreenTest.h"

#include "model/battle/EffectItem.h"
#include "model/battle/EffectTaget.h"
#include "screens/battle/effects/EffectImageFactory.h"
#include "screens/battle/effects/EffectImageVariants.h"
#include "screens/battle/effects/EffectShield.h"

#include <cmath>
#include <typeinfo>

namespace {

class EffectImageFactoryTest : public BattleScreenTest {
protected:
    std::shared_ptr<EffectItem> itemOn(bool enemy, platform::Rect rect = {100, 100, 200, 200})
    {
        auto item = EffectItem::create();
        item->taget = EffectTaget::create();
        item->taget->isEnemy = enemy;
        // The target keeps its own rectangle type, so the fields are copied one by one.
        item->taget->tagetPlayRect = {rect.x(), rect.y(), rect.width(), rect.height()};
        return item;
    }
    std::shared_ptr<platform::View> layer = std::make_shared<platform::View>(platform::Rect(0, 0, 320, 480));
};

TEST_F(EffectImageFactoryTest, TheKeyChoosesTheClassAndItsPictureSet)
{
    auto factory = [&](const std::string& key, bool enemy) { return EffectImageFactory::CreateEffectImage(itemOn(enemy), key, layer); };
    // The same key gives SRangeAttack against the enemy, but RangeAttack with picture key
    // range_attack against the player.
    EXPECT_NE(std::dynamic_pointer_cast<SRangeAttack>(factory("srange_attack", true)), nullptr);
    auto onPlayer = factory("srange_attack", false);
    EXPECT_NE(std::dynamic_pointer_cast<RangeAttack>(onPlayer), nullptr);
    EXPECT_EQ(onPlayer->imgKey, "range_attack");
    auto suffer = factory("srange_suffer", true);
    EXPECT_NE(std::dynamic_pointer_cast<PowerAttackSuffer>(suffer), nullptr);
    EXPECT_EQ(suffer->imgKey, "custom_3");
    EXPECT_NE(std::dynamic_pointer_cast<EffectShield>(factory("effect_shield", true)), nullptr);
    auto plain = factory("return_small", false);
    const EffectImageBase& plainImage = *plain;
    // typeid on the reference checks that the dynamic type is exactly the base class, not a
    // subclass.
    EXPECT_EQ(typeid(plainImage), typeid(EffectImageBase));
    EXPECT_FALSE(plain->animalImages.empty());
}

TEST_F(EffectImageFactoryTest, AFrameSetIsCentredOnThePlayRectangleAtTwiceItsPointSize)
{
    auto effect = EffectImageFactory::CreateEffectImage(itemOn(false), "return_small", layer);
    ASSERT_FALSE(effect->animalImages.empty());
    const auto& first = effect->animalImages.front();
    const auto frame = effect->imgAnimalView->frame();
    // Width is the first frame's point width times its scale, truncated.
    EXPECT_EQ(frame.width(), std::trunc(first->size().width * first->scale()));
    // The default rectangle {100, 100, 200, 200} is centred at 100 + 200 / 2 = 200 on both axes.
    EXPECT_NEAR(frame.midX(), 200, 1);
    EXPECT_NEAR(frame.midY(), 200, 1);
}

TEST_F(EffectImageFactoryTest, TheShortFormRunsItsBlockAfterTheFramesHaveGone)
{
    host().addSubview(layer);
    bool ended = false;
    EffectImageFactory::playEffectOnView(layer, {10, 10, 100, 70}, "return_small", [&] {
        ended = true;
        // When the block runs, the effect has already left the layer.
        EXPECT_TRUE(layer->subviews().empty());
    });
    EXPECT_EQ(layer->subviews().size(), 1u);
    app->advance(3000);
    EXPECT_TRUE(ended);
}

TEST_F(EffectImageFactoryTest, AKeyWithoutFramesStillReportsItsEnd)
{
    host().addSubview(layer);
    bool ended = false;
    EffectImageFactory::playEffectOnView(layer, {10, 10, 100, 70}, "no_such_effect", [&] { ended = true; });
    // No frames to wait for, so 100 ms is enough for the block to run.
    app->advance(100);
    EXPECT_TRUE(ended);
}

}  // namespace
