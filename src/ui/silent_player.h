#pragma once

#include "ui/audio.h"

namespace quorvin::ui {

// The music player where no sound can be made: nothing ever plays.
class SilentPlayer final : public MusicPlayer {
  public:
    void open(const std::filesystem::path&) override {}
    void play() override {}
    void stop() override {}
    void pause() override {}
    void resume() override {}
    Mode mode() const override { return Mode::NotReady; }
};

}  // namespace quorvin::ui
