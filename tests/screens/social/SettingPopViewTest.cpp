/*
 * Covers the settings popup: sound toggles, the share buttons per edition and their done badges,
 * rating, cloud backup, redeem codes, its place in the popup queue and the about page. Edition and
 * login state are set per test through the fixture, and server-side state is written under the
 * server's mutex before the popup opens. The share badge compares the stored share time with the
 * server's date, so a badge can change once the DATE answer arrives.
 */
#include "SocialScreenTest.h"

#include "BaseFunction/BHReview.h"
#include "BaseFunction/BaseView/PopViewSheduler.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "net/ShareProvider.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/KeyValueStore.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "screens/social/corner/SettingView.h"
#include "screens/social/settings/SettingAboutView.h"
#include "screens/social/settings/SettingPopView.h"


namespace {

// One day in milliseconds: 24 × 3600 × 1000 = 86,400,000.
constexpr int64_t kDayMs = 24LL * 3600 * 1000;

class SettingPopViewTest : public SocialScreenTest {
protected:
    std::shared_ptr<SettingPopView> open() { return showPopup<SettingPopView>(); }
    // Share buttons are found by tag kShareTagBase + type for types 1 to 8, so the result lists
    // the types the popup built, in ascending order.
    std::vector<int> shareTypes(SettingPopView& popup)
    {
        std::vector<int> types;
        for (int type = 1; type <= 8; ++type)
            if (popup.shareView()->viewWithTag(SettingPopView::kShareTagBase + type)) types.push_back(type);
        return types;
    }
    const platform::ImagePtr& badge(SettingPopView& popup, int type)
    {
        auto* button = popup.shareView()->viewWithTag(SettingPopView::kShareTagBase + type);
        // The badge is the ImageView tagged kBadgeTag inside the share button; the reference cast
        // throws if that view is not an ImageView.
        return dynamic_cast<platform::ImageView&>(*button->viewWithTag(SettingPopView::kBadgeTag)).image();
    }
    static platform::ImagePtr image(const std::string& name) { return ServiceManager::getImageService()->getImage(name); }
    void storeShareTime(int type, int64_t ms)
    {
        // The time is stored as a decimal string of milliseconds under the key ShareProvider gives
        // for that type.
        platform::KeyValueStore::standard().setString(ShareProvider::getShareKey(type), std::to_string(ms));
    }
};

TEST_F(SettingPopViewTest, TheMusicAndEffectButtonsFollowAndChangeTheSettings)
{
    auto popup = open();
    auto config = GameInfo::configInstance();
    EXPECT_TRUE(popup->soundButton()->isSelected());
    EXPECT_TRUE(popup->effectButton()->isSelected());
    tapView(*popup->soundButton());
    EXPECT_FALSE(config->getSoundSetting());
    EXPECT_FALSE(popup->soundButton()->isSelected());
    EXPECT_TRUE(config->getEffectSoundSetting());
    tapView(*popup->effectButton());
    EXPECT_FALSE(config->getEffectSoundSetting());
    // Saving the setting from outside also updates the button, so the popup follows the config and
    // not only its own taps.
    config->saveSound(true);
    EXPECT_TRUE(popup->soundButton()->isSelected());
}

TEST_F(SettingPopViewTest, TheShareButtonsDependOnTheEdition)
{
    struct Case {
        bool english, serverAvailable;
        std::vector<int> types;
    } cases[] = {{true, true, {4, 5}}, {false, true, {5}}, {false, false, {2, 3, 4}}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.types.size());
        setEdition(c.english, c.serverAvailable);
        auto popup = open();
        EXPECT_EQ(shareTypes(*popup), c.types);
        popup->closeWithoutAnimal();
    }
}

TEST_F(SettingPopViewTest, BadgesFollowTheStoredShareDayAgainstTheServerDay)
{
    setEdition(true, false);
    int64_t now = 0;
    {
        std::lock_guard<std::mutex> lock(server.stateMutex());
        now = server.state().dateMs;
    }
    // Type 4 was shared a full server day ago and type 5 one second ago. Before the server date
    // arrives both show done; after it, only type 4 returns to the plain badge.
    storeShareTime(4, now - kDayMs);
    storeShareTime(5, now - 1000);
    auto popup = open();
    EXPECT_EQ(badge(*popup, 4), image("share_btn_tag_done"));
    waitFor([&] { return !server.requestsFor("DATE").empty(); });
    waitFor([&] { return badge(*popup, 4) == image("share_btn_tag"); });
    EXPECT_EQ(badge(*popup, 5), image("share_btn_tag_done"));
}

TEST_F(SettingPopViewTest, RatingOpensTheRatingPageAndThanks)
{
    auto popup = open();
    tapView(*popup->reviewButton());
    EXPECT_TRUE(BHReview::shareInstance()->hasRate());
    EXPECT_EQ(titleOf(*popup->reviewButton()), text("thanksForRate"));
}

TEST_F(SettingPopViewTest, BackupNeedsAServerUserAndReportsTheUpload)
{
    auto popup = open();
    // With no logged-in user, backup shows backupSettingInfo1 and uploads nothing.
    popup->btnBackupClick();
    EXPECT_EQ(lastMessage(), text("backupSettingInfo1"));
    EXPECT_TRUE(server.requestsFor("UPLOADBACKUPDATA").empty());
    answerLastBox(true);

    login();
    popup->btnBackupClick();
    waitFor([&] { return lastMessage() == text("backupSettingInfo3"); });
    std::lock_guard<std::mutex> lock(server.stateMutex());
    EXPECT_TRUE(server.state().user(client->me()->userId)->backup.has_value());
}

TEST_F(SettingPopViewTest, ABetterBackupOnTheServerIsReplacedOnlyAfterAYes)
{
    const int32_t level = gameData->getLevel();
    // The server already holds a backup for a level five above the local one.
    login([&](brinhold_test::LoopbackGameState::User& user) {
        user.backup = "better";
        user.backupLevel = level + 5;
    });
    auto popup = open();
    auto serverBackup = [&] {
        std::lock_guard<std::mutex> lock(server.stateMutex());
        return server.state().user(client->me()->userId)->backup.value_or("");
    };
    const std::string question = platform::format(text("backupOverwriteInfo"), {level + 5});
    // The first pass answers no, so nothing is uploaded and the same question comes back. The
    // second pass answers yes, which uploads once and replaces the server copy.
    for (bool sure : {false, true}) {
        SCOPED_TRACE(sure);
        popup->btnBackupClick();
        waitFor([&] { return lastMessage() == question; });
        EXPECT_TRUE(server.requestsFor("UPLOADBACKUPDATA").empty());
        answerLastBox(sure);
    }
    waitFor([&] { return lastMessage() == text("backupSettingInfo3"); });
    EXPECT_EQ(server.requestsFor("UPLOADBACKUPDATA").size(), 1u);
    EXPECT_NE(serverBackup(), "better");
}

TEST_F(SettingPopViewTest, ARedeemedCodeShowsOneMessagePerPartOverThePopup)
{
    {
        std::lock_guard<std::mutex> lock(server.stateMutex());
        server.state().redeemCodes["GIFT7"] = {{"crystal", 7}, {"exp", 5}};
    }
    auto panel = SettingView::initWithFrame({8, 272, 40, 132});
    login();
    auto popup = open();
    int32_t crystals = gameData->getToken();
    // The code is typed in lower case and must be sent in upper case, as GIFT7.
    popup->redeemField()->setText("gift7");
    popup->btnRedeemClick();
    waitFor([&] { return messageBoxes().size() == 1; });
    EXPECT_EQ(server.requestsFor("QUERYREDEEMCODE").back().arg.value("code", ""), "GIFT7");
    EXPECT_EQ(gameData->getToken(), crystals + 7);
    EXPECT_TRUE(popup->superview());
    // Answering the first message brings up one more, one per part of the code, while the popup
    // and the typed text stay.
    answerLastBox(true);
    EXPECT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(popup->redeemField()->text(), "gift7");
}

TEST_F(SettingPopViewTest, AnUnknownCodeSaysSoAndAnEmptyFieldSendsNothing)
{
    login();
    auto popup = open();
    // An empty field sends no query and shows no box. An unknown code is answered with
    // backupSettingInfo2.
    popup->btnRedeemClick();
    settle();
    EXPECT_TRUE(server.requestsFor("QUERYREDEEMCODE").empty());
    EXPECT_TRUE(messageBoxes().empty());
    popup->redeemField()->setText("nothing");
    popup->btnRedeemClick();
    waitFor([&] { return lastMessage() == text("backupSettingInfo2"); });
}

TEST_F(SettingPopViewTest, ItDoesNotHoldTheQueue)
{
    auto popup = open();
    // A queued message still shows while the settings popup is open. After both close, the queue
    // moves on to the next one.
    auto queued = PopMsgView::initWithSure("queued");
    queued->shedule();
    app->advance(300);
    EXPECT_TRUE(queued->superview());
    queued->closeWithoutAnimal();
    popup->closeWithoutAnimal();
    auto next = PopMsgView::initWithSure("next");
    next->shedule();
    app->advance(300);
    EXPECT_TRUE(next->superview());
}

TEST_F(SettingPopViewTest, AboutShowsTheGroupOnlyForSimplifiedChinese)
{
    auto popup = open();
    tapView(*popup->aboutButton());
    app->advance(300);
    std::shared_ptr<SettingAboutView> about;
    for (auto& view : host().subviews())
        if (auto found = std::dynamic_pointer_cast<SettingAboutView>(view)) about = found;
    ASSERT_TRUE(about);
    bool chinese = ServiceManager::getImageService()->checkLanCnzh();
    // For Simplified Chinese the site link sits at 117 instead of 127.
    EXPECT_FLOAT_EQ(about->siteLink()->frame().y(), chinese ? 117 : 127);
    std::vector<std::string> opened;
    // The opener is replaced to catch the opened address, then reset to empty after the tap.
    platform::Application::shared()->setURLOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    about->sentenceClick();
    platform::Application::shared()->setURLOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{SettingAboutView::siteAddress()});
}

}  // namespace
