/*
 * Scenario tests of which music plays in each state of the program, read from the recording
 * player's opened file, mode and call log. The fixture builds a RunningProgram, optionally writing
 * Quorvin.ini first, and its start-up pump has already opened and started the idle music. The
 * tests drive the main form, advance the platform clock so the program's loop runs, and then read
 * the player. Test1.mp3 is the idle music and Test0.mp3 the drill music.
 */
#include <gtest/gtest.h>

#include "running_program.h"

namespace quorvin::testing {
namespace {

using Mode = ui::MusicPlayer::Mode;
using Calls = std::vector<std::string>;

class MusicScenario : public ::testing::Test {
  protected:
    // The ini is written in the folder's preparation, before the program starts, so the settings
    // are read at start-up.
    explicit MusicScenario(const std::string& ini = "")
        : run([&](TempProgramFolder& folder) {
              if (!ini.empty()) folder.write("Quorvin.ini", ini);
          }) {}

    RecordingAudio::Player& player() { return run.platform.recordingAudio.musicPlayer; }
    // The name of the last file opened, which stays set after a stop.
    std::string playing() { return player().openFile.filename().string(); }

    RunningProgram run;
};

TEST_F(MusicScenario, IdleMusicAtStartDrillMusicInDrillsSilenceInGamesAndArticles) {
    EXPECT_EQ(playing(), "Test1.mp3");
    EXPECT_EQ(player().mode(), Mode::Playing);
    // Type 0 starts a drill with its own music; escaping returns to the idle piece.
    run.start(0);
    EXPECT_EQ(playing(), "Test0.mp3");
    run.escape();
    EXPECT_EQ(playing(), "Test1.mp3");
    // Types 17 and 20 stop the music. The loop must not restart it while they run, which the five
    // seconds of clock show.
    run.start(17);
    EXPECT_EQ(player().mode(), Mode::Stopped);
    run.platform.clock().advance(5000);  // the loop leaves a silenced game alone
    EXPECT_EQ(player().mode(), Mode::Stopped);
    run.escape();
    EXPECT_EQ(playing(), "Test1.mp3");
    EXPECT_EQ(player().mode(), Mode::Playing);
    run.start(20);
    EXPECT_EQ(player().mode(), Mode::Stopped);
    // The session's time-out brings the idle music back.
    run.program->lifecycle().SessionTimeOut();
    EXPECT_EQ(player().mode(), Mode::Playing);
}

// Shift+Escape pauses the session and the music with it. A second one resumes both on the same
// drill piece, without reopening.
TEST_F(MusicScenario, PauseAndContinueFollowTheSession) {
    run.start(10);
    run.escape(ui::ShiftDown);
    EXPECT_EQ(player().mode(), Mode::Paused);
    run.escape(ui::ShiftDown);
    EXPECT_EQ(player().mode(), Mode::Playing);
    EXPECT_EQ(playing(), "Test0.mp3");
}

// finish ends the piece the way the music reaching its end does. The log is cleared, so only the
// loop's calls remain: one play within a second, and no new open.
TEST_F(MusicScenario, TheLoopRestartsTheIdleMusicWithinASecond) {
    player().finish();
    player().calls.clear();
    run.platform.clock().advance(1000);
    EXPECT_EQ(player().calls, (Calls{"play"}));
    EXPECT_EQ(player().mode(), Mode::Playing);
}

// Checking CheckBox1 pauses and stops the music, and the loop then leaves it stopped. Unchecking
// reopens and plays the idle piece.
TEST_F(MusicScenario, CheckBox1StopsAndRestartsTheIdleMusic) {
    run.start(0);
    run.escape();
    player().calls.clear();
    run.form().CheckBox1.click();
    EXPECT_EQ(player().calls, (Calls{"pause", "stop"}));
    run.platform.clock().advance(3000);
    EXPECT_EQ(player().mode(), Mode::Stopped);
    player().calls.clear();
    run.form().CheckBox1.click();
    EXPECT_EQ(player().calls, (Calls{"open Test1.mp3", "play"}));
}

class MusicSwitchedOff : public MusicScenario {
  protected:
    // The ini switches the music off, and CheckBox1 starts checked to match.
    MusicSwitchedOff() : MusicScenario("[Software]\nOrnvale\\Quorvin\\PlayMp3=0\n") {}
};

// Nor is the sound output opened for music that is switched off.
TEST_F(MusicSwitchedOff, NothingEverTouchesThePlayer) {
    // Drills, clock ticks, pause, resume and escape all pass without a player call. The device is
    // never asked about, so the sound system stays unloaded.
    EXPECT_TRUE(run.form().CheckBox1.checked());
    run.start(0);
    run.platform.clock().advance(5000);
    run.escape(ui::ShiftDown);
    run.escape(ui::ShiftDown);
    run.escape();
    EXPECT_TRUE(player().calls.empty());
    EXPECT_EQ(run.platform.recordingAudio.deviceQueries, 0);
    // Unchecking is the first thing to open the idle piece; checking again stops it.
    run.form().CheckBox1.click();
    EXPECT_EQ(player().calls, (Calls{"open Test1.mp3", "play"}));
    run.form().CheckBox1.click();
    EXPECT_EQ(player().mode(), Mode::Stopped);
}

// Loading the sound system is left to the window's first moments: start-up does not touch it.
TEST(IdleMusic, StartsOnceTheWindowIsUp) {
    // Built by hand rather than with RunningProgram, whose constructor pumps the platform, so the
    // state before the first pump can be seen.
    HeadlessPlatform platform;
    TempProgramFolder folder;
    folder.copyAllDataFromBuild();
    app::Program program(platform, folder.path());
    ASSERT_TRUE(program.FormCreate());
    EXPECT_EQ(platform.recordingAudio.deviceQueries, 0);
    EXPECT_TRUE(platform.recordingAudio.musicPlayer.calls.empty());
    // The pump runs what start-up left for the window. Only then does the idle music open and
    // play.
    platform.pump();
    EXPECT_EQ(platform.recordingAudio.musicPlayer.calls, (Calls{"open Test1.mp3", "play"}));
}

TEST(MusicWithoutDevice, EverythingRunsSilently) {
    HeadlessPlatform platform;
    // With no output device, a drill, a pause, an escape and CheckBox1 must all pass without a
    // single player call.
    platform.recordingAudio.deviceExists = false;
    TempProgramFolder folder;
    folder.copyAllDataFromBuild();
    app::Program program(platform, folder.path());
    ASSERT_TRUE(program.FormCreate());
    program.form().RadioGroup1.choose(1);
    program.form().Button1.click();
    platform.clock().advance(3000);
    program.form().keyDown(ui::vk::Escape, ui::ShiftDown);
    program.form().Button1.click();
    program.form().keyDown(ui::vk::Escape, ui::NoModifier);
    program.form().CheckBox1.click();
    EXPECT_TRUE(platform.recordingAudio.musicPlayer.calls.empty());
}

// The close stops the wave effects once, before the hit sound's bytes are released; the bytes are
// found empty afterwards.
TEST_F(MusicScenario, ShutdownSilencesTheEffectsBeforeReleasingTheirBytes) {
    run.form().close();
    EXPECT_EQ(run.platform.recordingAudio.waveStops, 1);
    EXPECT_TRUE(run.program->resources().sound(data::kHitSound).empty());
}

}  // namespace
}  // namespace quorvin::testing
