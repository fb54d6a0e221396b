/*
 * Plays sound effects, menu music and battle music through audio players opened from a table of
 * bundle file names, where a sound number is its index in the table. The on/off settings come from
 * the game configuration and are read again whenever a sound-change notification arrives. Every
 * player created is kept in soundArray, which keeps it alive while it plays. The delegate
 * callbacks for finishing or failing to decode remove it again. Menu music fades in through a
 * GameTimer callback that raises the volume step by step.
 */
#include "BaseFunction/SoundEngine.h"

#include <algorithm>

#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/GameTimer.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/SharedInstance.h"

namespace {
const std::vector<std::string> soundNames = {
    "battle_fail.mp3", "battle_win.mp3", "task_complete.mp3", "battle_start.mp3", "button.wav",
    "call_end.mp3", "card_clear.mp3", "card_click.wav", "collect_energy.mp3", "level_up.mp3",
    "msg_close.mp3", "msg_open.mp3", "treasure_open.mp3", "treasure_box.mp3", "slot_unlock.mp3",
    "monster_info_panel.mp3", "battle_center_point.mp3", "battle_exit.mp3", "battle_floor_dead.wav",
    "return_blood.mp3", "soul_attack_1.mp3", "soul_attack_2.wav", "soul_attack_3.mp3", "attack11.mp3",
    "attack12.mp3", "attack13.mp3", "attack21.mp3", "attack22.mp3", "attack23.mp3", "attack31.mp3",
    "attack32.mp3", "attack33.wav", "battle_background.mp3", "game_bg.mp3", "death_come.mp3",
    "death_attack.mp3", "combo1.mp3", "invincible_blood.mp3", "attack_fire_launch.mp3",
    "attack_fire_attack.wav", "attack_ice_attack.mp3", "attack_ice_suffer.mp3", "srange_launch.mp3",
    "srange_attack.mp3", "elc_battle_background.mp3", "bomb_attack.wav", "bomb_suffer.mp3",
    "bubble_begin.mp3", "bubble_broke.mp3", "new_attack_2.wav", "last_attack.wav"};

// The sound files lie in this folder of the bundle.
const std::string soundFolder = "sounds/";
constexpr int32_t battleMusic = 32;
constexpr int32_t menuMusic = 33;
constexpr int32_t otherBattleMusic = 44;
constexpr float fadeStartVolume = 1.0f / 6.0f;
constexpr float musicVolume = 0.5f;
}  // namespace

std::shared_ptr<SoundEngine> SoundEngine::shareInstance() { return platform::SharedInstance<SoundEngine>::get(); }

void SoundEngine::didCreate()
{
    readSettings();
    soundNameArray = soundNames;
    auto& center = platform::NotificationCenter::defaultCenter();
    std::weak_ptr<SoundEngine> weak = weak_from_this();
    // The observer holds only a weak reference, so registration does not keep the engine alive,
    // and a notification after destruction does nothing.
    auto onChange = [weak](const platform::Notification& notification) {
        if (auto engine = weak.lock())
            engine->soundChanged(notification);
    };
    // shared_from_this needs the engine to be owned by a shared_ptr already.
    center.addObserver(platform::Owner::of(shared_from_this()), "NotifySoundChanaged", onChange);
    center.addObserver(platform::Owner::of(shared_from_this()), "NotifyEffectSoundChanaged", onChange);
}

void SoundEngine::readSettings()
{
    auto config = GameInfo::configInstance();
    IsSoundOff = !config->getSoundSetting();
    IsSoundEffectOff = !config->getEffectSoundSetting();
}

std::shared_ptr<platform::AudioPlayer> SoundEngine::getAVAudioPlayer(int32_t sound)
{
    // Numbers outside the table name no sound.
    if (sound < 0 || sound >= int32_t(soundNameArray.size()))
        return nullptr;
    auto file = platform::Bundle::main().pathForResource(soundFolder + soundNameArray[size_t(sound)]);
    auto player = file ? platform::AudioPlayer::open(*file) : nullptr;
    if (!player)
        return nullptr;
    // Only the two battle tracks and the menu track loop.
    bool loops = sound == battleMusic || sound == menuMusic || sound == otherBattleMusic;
    player->setNumberOfLoops(loops ? platform::AudioPlayer::loopForever : 0);
    player->setVolume(1.0f);
    if (sound == battleMusic)
        player->setVolume(musicVolume);
    if (sound == 38 || sound == 39 || sound == 40)
        player->setVolume(1.5f);
    // The engine is the delegate, so finished or failed players are removed through
    // removeAudioPlayer.
    player->setDelegate(weak_from_this());
    // This covers every player, including music players, so the list can hold several players for
    // the same sound.
    soundArray.push_back(player);
    return player;
}

void SoundEngine::playSound(int32_t sound)
{
    // A negative number returns early here; numbers past the table end return null from
    // getAVAudioPlayer.
    if (sound < 0 || IsSoundEffectOff)
        return;
    if (auto player = getAVAudioPlayer(sound))
        player->play();
}

void SoundEngine::playBackGroundMusic(bool restart)
{
    if (IsSoundOff)
        return;
    if (!gameAudioPlayer)
        gameAudioPlayer = getAVAudioPlayer(menuMusic);
    else if (gameAudioPlayer->isPlaying())
        return;
    if (!gameAudioPlayer)
        return;
    if (restart) {
        gameAudioPlayer->setCurrentTime(0);
        gameAudioPlayer->setVolume(musicVolume);
        gameAudioPlayer->play();
        return;
    }
    // Resuming fades in from a sixth to half volume over four seconds.
    gameAudioPlayer->setVolume(fadeStartVolume);
    gameAudioPlayer->play();
    std::weak_ptr<SoundEngine> weak = weak_from_this();
    GameTimer::shareInstance()->registerTimer("playBackGroundMusic", 6000, 2000,
        [weak](const std::shared_ptr<TimerData>&, int64_t elapsed, bool end) {
            auto engine = weak.lock();
            if (!engine || !engine->gameAudioPlayer)
                return;
            if (end)
                engine->gameAudioPlayer->setVolume(musicVolume);
            else if (!engine->IsSoundOff)
                engine->gameAudioPlayer->setVolume(fadeStartVolume + float(elapsed) * fadeStartVolume / 2000.0f);
        });
}

void SoundEngine::stopBackGroundMusic()
{
    if (gameAudioPlayer && gameAudioPlayer->isPlaying())
        gameAudioPlayer->stop();
}

void SoundEngine::playBattleBackGround(int32_t sound)
{
    if (IsSoundOff)
        return;
    // The sound argument is only used to create a player. An existing battle player is replayed
    // from the start whatever number is passed.
    if (!battleAudioPlayer)
        battleAudioPlayer = getAVAudioPlayer(sound);
    if (!battleAudioPlayer)
        return;
    battleAudioPlayer->setCurrentTime(0);
    battleAudioPlayer->play();
}

void SoundEngine::stopBattleBackGround()
{
    // The player is released only when it was playing, so a stopped player is kept and reused by
    // the next call.
    if (battleAudioPlayer && battleAudioPlayer->isPlaying()) {
        battleAudioPlayer->stop();
        battleAudioPlayer.reset();
    }
}

// Either notification reads both settings again. Turning music off stops only the menu music.
void SoundEngine::soundChanged(const platform::Notification&)
{
    readSettings();
    if (IsSoundOff)
        stopBackGroundMusic();
}

void SoundEngine::removeAudioPlayer(const platform::AudioPlayer& player)
{
    // Players are matched by address, since the callbacks pass a reference rather than the shared
    // pointer.
    auto found = std::find_if(soundArray.begin(), soundArray.end(),
                              [&player](const auto& held) { return held.get() == &player; });
    if (found != soundArray.end())
        soundArray.erase(found);
}

void SoundEngine::setBGMValue(float volume)
{
    constexpr size_t musicPosition = 32;
    // soundArray is in creation order, so this acts only when more than 32 players are held.
    if (musicPosition < soundArray.size())
        soundArray[musicPosition]->setVolume(volume);
}

void SoundEngine::setSoundValue(float volume)
{
    size_t end = std::min(soundArray.size(), soundNameArray.size() - 1);
    for (size_t position = 0; position < end; ++position)
        soundArray[position]->setVolume(volume);
}

void SoundEngine::stopSound(int32_t position)
{
    // Does nothing while effects are off or when the position is outside soundArray.
    if (!IsSoundEffectOff && position >= 0 && size_t(position) < soundArray.size())
        soundArray[size_t(position)]->stop();
}

void SoundEngine::audioPlayerDidFinishPlaying(platform::AudioPlayer& player, bool) { removeAudioPlayer(player); }

void SoundEngine::audioPlayerDecodeErrorDidOccur(platform::AudioPlayer& player) { removeAudioPlayer(player); }
