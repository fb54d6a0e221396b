/*
 * Plays the start of a game whose saved player is gone or unusable. The game begins anew and says
 * why only after the start overlay is passed, and only its own button closes that message. An
 * unreadable entry is kept under a "Recovery.GameData." key, and the message is not shown again
 * after a restart. The parameterised suite runs every SaveDamage through one journey. Two plain
 * tests cover a store emptied after a save and a first start that never saved.
 */
#include "PlayThroughTest.h"

#include "BaseFunction/AppDataHelper.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "app/ScreenGallery.h"
#include "model/GameSaveWriter.h"
#include "model/player/GameData.h"
#include "platform/crypto/AesTextCipher.h"
#include "platform/foundation/KeyValueStore.h"
#include "screens/tower/story/OpenStoryView.h"

namespace {

// Messages are found by exact equality with these texts, so any change to the wording must be made
// here too.
constexpr const char* kLostSaveText = "Your saved game could not be found, so a new game has begun.";
constexpr const char* kUnusableSaveText = "Your saved game could not be read, so a new game has begun. The old save is kept.";

class LostSaveJourneyTest : public PlayThroughTest {
protected:
    std::shared_ptr<PopMsgView> messageReading(const std::string& text) const
    {
        return find<PopMsgView>([&text](const PopMsgView& box) { return box.content() == text; });
    }
    std::shared_ptr<PopMsgView> lostSaveMessage() const { return messageReading(kLostSaveText); }
};

// One way the saved player can become unusable while the game is closed.
struct SaveDamage {
    // Becomes the suffix of the instantiated test's name.
    const char* name;
    // Spoils the stored player (its decrypted text given) and answers what is left in its place
    // (nothing when the entry is gone).
    std::optional<std::string> (*spoil)(platform::KeyValueStore& store, const std::string& plain);
    // The text the journey expects to see; it also decides whether a recovery copy must exist.
    const char* message;
};

// Seals under the password stored in the save key entry, so decryption succeeds and the damage
// lies in the sealed text.
std::string sealedUnderGameKey(platform::KeyValueStore& store, const std::string& plain)
{
    return platform::AesTextCipher::encrypt(*store.stringForKey(AppDataHelper::saveKeyEntryName), plain).value();
}

// Each entry spoils a different layer: encoding, password, JSON, building the player, the entry
// itself, its content. The first four leave something to keep; the last two count as lost.
const SaveDamage kSaveDamages[] = {
    {"NotDecodable", [](platform::KeyValueStore&, const std::string&) -> std::optional<std::string> {
         return "this text was never a saved game";
     }, kUnusableSaveText},
    {"UnderNoKnownPassword", [](platform::KeyValueStore&, const std::string& plain) -> std::optional<std::string> {
         return platform::AesTextCipher::encrypt("a password this game never had", plain).value();
     }, kUnusableSaveText},
    {"NotJson", [](platform::KeyValueStore& store, const std::string&) -> std::optional<std::string> {
         return sealedUnderGameKey(store, "level 4, 73 crystals");
     }, kUnusableSaveText},
    {"DoesNotBuild", [](platform::KeyValueStore& store, const std::string&) -> std::optional<std::string> {
         // Valid JSON, but not a player the game can build.
         return sealedUnderGameKey(store, "[4, 73]");
     }, kUnusableSaveText},
    {"Missing", [](platform::KeyValueStore&, const std::string&) -> std::optional<std::string> { return std::nullopt; },
     kLostSaveText},
    {"Emptied", [](platform::KeyValueStore&, const std::string&) -> std::optional<std::string> { return ""; },
     kLostSaveText},
};

class UnusableSaveJourneyTest : public LostSaveJourneyTest, public ::testing::WithParamInterface<SaveDamage> {};

TEST_P(UnusableSaveJourneyTest, ThePlayerIsToldAfterTheStartOverlayAndTheOldEntryIsKept)
{
    // A player at level 4 with 73 crystals was saved; then, with the game closed, the entry was spoilt.
    ScreenGallery::passTutorial();
    GameData::shareInstance()->setLevel(4);
    GameData::shareInstance()->setToken(73);
    // The save must finish before the entry is read back and spoilt below.
    GameData::shareInstance()->saveObject(false);
    GameSaveWriter::shareInstance()->waitUntilIdle();
    auto& store = platform::KeyValueStore::standard();
    // The spoiler gets the decrypted text of the real save, so the password case seals genuine
    // player data under a foreign password.
    const auto spoilt = GetParam().spoil(store, AppDataHelper::readGameDataString("GameData").value());
    // nullopt stands for a vanished entry, so the entry is removed rather than written.
    if (spoilt) store.setString("GameData", *spoilt);
    else store.remove("GameData");
    restartKeepingData();

    startGame();
    // Shown before the overlay, the message would be closed by the very tap that starts the game.
    EXPECT_FALSE(showsText(GetParam().message)) << "the tap that starts the game would close it unread\n" << describeScreen();
    passStartOverlay();
    auto message = messageReading(GetParam().message);
    ASSERT_TRUE(message) << describeScreen();
    play(500);
    expectLooksRight("the message of a save that cannot be used");
    // Level 1 with 30 crystals shows a new player, not the saved one at level 4 with 73.
    EXPECT_EQ(player()->getLevel(), 1);
    EXPECT_EQ(player()->getToken(), 30);
    // A tap near the corner lands outside the panel.
    tapAt({4, 4});
    play(1000);
    EXPECT_TRUE(messageReading(GetParam().message)) << "only its own button closes it\n" << describeScreen();
    tap(message->sureButton());
    play(1000);
    EXPECT_FALSE(showsText(GetParam().message)) << describeScreen();

    std::vector<std::string> kept;
    for (const auto& key : platform::KeyValueStore::standard().allKeys())
        if (key.starts_with("Recovery.GameData.")) kept.push_back(*platform::KeyValueStore::standard().stringForKey(key));
    // For "Emptied", spoilt holds "", yet no recovery entry is expected.
    const bool keptAside = std::string(GetParam().message) == kUnusableSaveText;  // a lost entry leaves nothing to keep
    // Exactly one recovery entry, holding the spoilt text unchanged.
    EXPECT_EQ(kept, keptAside ? std::vector<std::string>{*spoilt} : std::vector<std::string>{});

    quitAndRestart();
    passStartOverlay();
    EXPECT_FALSE(showsText(GetParam().message)) << "told once\n" << describeScreen();
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, UnusableSaveJourneyTest, ::testing::ValuesIn(kSaveDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LostSaveJourneyTest, AStoreThatLostTheSavedPlayerIsLoggedAndToldOnceTheStartOverlayIsGone)
{
    // The installation saved a player before; then its store was emptied.
    GameData::shareInstance()->isNewer = 0;
    GameData::shareInstance()->saveObject(false);
    GameSaveWriter::shareInstance()->waitUntilIdle();
    for (const auto& key : platform::KeyValueStore::standard().allKeys()) platform::KeyValueStore::standard().remove(key);
    restartKeepingData();

    startGame();
    EXPECT_TRUE(loggedContains("lost its saved game"));
    EXPECT_FALSE(showsText(kLostSaveText)) << "the tap that starts the game would close it unread\n" << describeScreen();

    passStartOverlay();
    auto message = lostSaveMessage();
    ASSERT_TRUE(message) << describeScreen();
    play(500);
    expectLooksRight("the lost save's message");
    // The story may open only after the message has been closed.
    EXPECT_FALSE(find<OpenStoryView>()) << "the story waits until the message is read";
    // A tap beside the panel leaves it up: only its own button closes it.
    tapAt({4, 4});
    play(1000);
    EXPECT_TRUE(lostSaveMessage()) << describeScreen();

    tap(message->sureButton());
    play(1000);
    EXPECT_FALSE(showsText(kLostSaveText)) << describeScreen();
    EXPECT_TRUE(find<OpenStoryView>()) << describeScreen();

    quitAndRestart();
    passStartOverlay();
    EXPECT_FALSE(showsText(kLostSaveText)) << describeScreen();
}

TEST_F(LostSaveJourneyTest, AStartWithoutASavedPlayerBeforeIsANewGameWithoutAWord)
{
    startGame();
    // Quitting inside the tutorial leaves nothing saved, so no log line and no message may follow.
    quitAndRestart();  // quit during the tutorial: the player was never saved
    passStartOverlay();
    EXPECT_FALSE(loggedContains("lost its saved game"));
    EXPECT_FALSE(showsText(kLostSaveText)) << describeScreen();
}

}  // namespace
