/*
 * Plays background music and sound effects, forwarding to the audio output's player only when the
 * switches allow it. Music needs PlayMp3 and the session's MusicAllowed both equal to 1, plus an
 * output device. musicStarted_ lets PlayMusic return before the device is queried while music has
 * never played and is not wanted. Timer2Timer, PauseMusic and ResumeMusic act only when the player
 * is in the matching mode. Effects play a named resource when PlayWav or PlayPYWav is 1, and skip
 * a resource that comes back empty.
 */
#include "sound/sound.h"

namespace quorvin::sound {

using Mode = ui::MusicPlayer::Mode;

Sound::Sound(ui::Audio& audio, const data::MediaResources& resources,
             const model::Settings& settings, const model::PracticeSession& session,
             std::filesystem::path programFolder)
    : audio_(audio),
      resources_(resources),
      settings_(settings),
      session_(session),
      programFolder_(std::move(programFolder)) {}

bool Sound::musicWanted() const {
    return settings_.PlayMp3 == 1 && session_.MusicAllowed == 1;
}

bool Sound::musicMayPlay() const {
    return musicWanted() && audio_.hasOutputDevice();
}

void Sound::PlayMusic(const std::string& name) {
    // The device is not queried when nothing was ever started and nothing is wanted.
    if (!musicStarted_ && !musicWanted()) return;
    if (!audio_.hasOutputDevice()) return;
    ui::MusicPlayer& player = audio_.player();
    // Once music has started, a call made while it is switched off stops a playing player; a
    // paused player is left paused.
    if (!musicMayPlay()) {
        if (player.mode() == Mode::Playing) {
            player.pause();
            player.stop();
        }
        return;
    }
    // The current piece is stopped before the new file is opened on the same player.
    if (player.mode() == Mode::Playing) player.stop();
    player.open(programFolder_ / name);
    player.play();
    musicStarted_ = true;
}

void Sound::Timer2Timer() {
    // Only a Stopped player restarts, so a piece paused by PauseMusic stays paused.
    if (musicMayPlay() && audio_.player().mode() == Mode::Stopped) audio_.player().play();
}

void Sound::PauseMusic() {
    if (musicMayPlay() && audio_.player().mode() == Mode::Playing) audio_.player().pause();
}

void Sound::ResumeMusic() {
    if (musicMayPlay() && audio_.player().mode() == Mode::Paused) audio_.player().resume();
}

void Sound::playResource(std::string_view name) {
    const auto wave = resources_.sound(name);
    // An empty wave means the resource was not found, and nothing plays.
    if (!wave.empty()) audio_.playWave(wave);
}

void Sound::PlayHitSound() {
    if (settings_.PlayWav == 1) playResource(data::kHitSound);
}

void Sound::PlayErrorSound() {
    if (settings_.PlayWav == 1) playResource(data::kErrorSound);
}

void Sound::SpeakSyllable(const std::string& name) {
    if (settings_.PlayPYWav == 1) playResource(name);
}

}  // namespace quorvin::sound
