#pragma once

#include <filesystem>
#include <memory>

#include "ui/audio.h"
#include "ui/shared_library.h"

namespace quorvin::ui::qt {

// The sound output of the sound module, opened at the first call that needs sound. Where the
// module cannot be opened the program goes on silent, as on a machine without an output
// device, and says why on standard error.
class LoadedAudio final : public ui::Audio {
  public:
    explicit LoadedAudio(std::filesystem::path module);
    LoadedAudio(const LoadedAudio&) = delete;
    LoadedAudio& operator=(const LoadedAudio&) = delete;

    bool hasOutputDevice() const override { return output().hasOutputDevice(); }
    ui::MusicPlayer& player() override { return output().player(); }
    void playWave(std::span<const std::uint8_t> wave) override { output().playWave(wave); }
    // Nothing can be playing before the module is open, so this does not open it.
    void stopWave() override {
        if (output_) output_->stopWave();
    }

    // Whether the module was opened and gave its output; opens it if not tried yet.
    bool loaded() const;

  private:
    ui::Audio& output() const;

    std::filesystem::path module_;
    // Declared before the output, which it outlives: the output's code lies in it.
    mutable std::unique_ptr<ui::SharedLibrary> library_;
    mutable std::unique_ptr<ui::Audio> output_;
};

}  // namespace quorvin::ui::qt
