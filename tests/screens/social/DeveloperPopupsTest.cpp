/*
 * Calls the developer popups' button handlers directly and checks their effect on the player data
 * and on the shared counters.
 */
#include "SocialScreenTest.h"

#include "model/player/BHShareData.h"
#include "screens/social/developer/CloudBackupTestView.h"
#include "screens/social/developer/TestPopView.h"

namespace {

class DeveloperPopupsTest : public SocialScreenTest {};

TEST_F(DeveloperPopupsTest, TheStatePopupSetsLevelsAndCurrencies)
{
    auto popup = PopViewBase::create<TestPopView>();
    int32_t level = gameData->getLevel();
    // The test expects the first call to raise the level by five and the second to leave it one
    // lower than that.
    popup->btnLvClick(10005);
    EXPECT_EQ(gameData->getLevel(), level + 5);
    popup->btnLvClick(9999);
    EXPECT_EQ(gameData->getLevel(), level + 4);
    popup->btnTokenClick();
    EXPECT_EQ(gameData->getToken(), 3100);
    EXPECT_EQ(gameData->getPotion3(), 89);
    EXPECT_EQ(gameData->getEnergy5(), 350);
}

TEST_F(DeveloperPopupsTest, TheBackupPopupCountsAndClearsTheSharedCounters)
{
    auto popup = PopViewBase::create<CloudBackupTestView>();
    auto share = BHShareData::shareInstance();
    // The test button sets the UnlockRecipeCount counter and the clear button removes it. Backup
    // is expected to fail here and log "backup fail.".
    popup->btnTestClick();
    EXPECT_TRUE(share->getData("UnlockRecipeCount").has_value());
    popup->btnClearClick();
    EXPECT_FALSE(share->getData("UnlockRecipeCount").has_value());
    popup->btnBackupClick();
    EXPECT_TRUE(loggedContains("backup fail."));
}

}  // namespace
