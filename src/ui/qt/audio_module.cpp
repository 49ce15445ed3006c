#include "ui/qt/audio_module.h"

#include <type_traits>

#include "ui/qt/qt_audio.h"

extern "C" __attribute__((visibility("default"))) quorvin::ui::Audio* quorvin_make_audio() {
    return new quorvin::ui::qt::QtAudio;
}

// The loader finds the entry by the name the program knows it by.
static_assert(std::is_same_v<decltype(&quorvin_make_audio), quorvin::ui::qt::MakeAudio>);
