/*
 * Opens the sound module at the first need and falls back to a silent output, with one message on
 * standard error, when the module or its entry point cannot be had.
 */
#include "ui/qt/loaded_audio.h"

#include <iostream>
#include <string>

#include "ui/qt/audio_module.h"
#include "ui/silent_player.h"

namespace quorvin::ui::qt {

namespace {

class SilentAudio final : public ui::Audio {
  public:
    bool hasOutputDevice() const override { return false; }
    ui::MusicPlayer& player() override { return player_; }
    void playWave(std::span<const std::uint8_t>) override {}
    void stopWave() override {}

  private:
    ui::SilentPlayer player_;
};

}  // namespace

LoadedAudio::LoadedAudio(std::filesystem::path module) : module_(std::move(module)) {}

ui::Audio& LoadedAudio::output() const {
    // The first result, silent or not, is kept, so a failed load is never tried again.
    if (output_) return *output_;
    std::string error;
    library_ = ui::SharedLibrary::open(module_.string(), error);
    MakeAudio make = nullptr;
    if (library_ && library_->bind(kAudioModuleEntry, make, error)) {
        output_.reset(make());
        return *output_;
    }
    std::cerr << "quorvin: no sound: " << error << '\n';
    // Dropped so that loaded() reports the failure.
    library_.reset();
    output_ = std::make_unique<SilentAudio>();
    return *output_;
}

bool LoadedAudio::loaded() const {
    output();
    return library_ != nullptr;
}

}  // namespace quorvin::ui::qt
