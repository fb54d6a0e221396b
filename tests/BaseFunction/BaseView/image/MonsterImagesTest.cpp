/*
 * Checks that monster and rune pictures come back as the very same cached objects the image
 * service returns for their names, and that only rarities 1 to 5 have a colour.
 */
#include "ImageServiceFixture.h"

#include "BaseFunction/BaseView/image/MonsterImages.h"

#include <gtest/gtest.h>

class MonsterImagesTest : public ImageServiceFixture {};

TEST_F(MonsterImagesTest, MonsterPicturesAreFoundByTheirPictureIndex)
{
    // EXPECT_EQ on ImagePtr compares pointers. Box picture (1, 0) must be the object named
    // "mb00000", and full picture (2, 1) the one named "mo00004".
    EXPECT_EQ(MonsterImages::getBoxImage(1, 0), service()->getImageByName("mb00000"));
    EXPECT_EQ(MonsterImages::getFullImage(2, 1), service()->getImageByName("mo00004"));
    EXPECT_NE(MonsterImages::getBoxImage(1, 0), nullptr);
    EXPECT_EQ(MonsterImages::getBoxImage(0, 0), nullptr);  // no picture index below 0
    EXPECT_NE(MonsterImages::getRuneImage(100), nullptr);
    EXPECT_EQ(MonsterImages::getRuneImage(100), service()->getImage("rune_100"));
}

TEST_F(MonsterImagesTest, EachRarityHasItsColourAndOthersNone)
{
    EXPECT_EQ(MonsterImages::getRarityColor(1), platform::Color::rgb(255, 255, 255));
    EXPECT_EQ(MonsterImages::getRarityColor(3), platform::Color::rgb(54, 126, 182));
    EXPECT_EQ(MonsterImages::getRarityColor(5), platform::Color::rgb(253, 86, 13));
    EXPECT_FALSE(MonsterImages::getRarityColor(0).has_value());
    EXPECT_FALSE(MonsterImages::getRarityColor(6).has_value());
}
