#pragma once

#include "ui/audio.h"

// Sound through Qt Multimedia lives in a module of its own in the program folder, opened at the
// first sound: the media framework and the sound server's libraries it links are megabytes of
// pages and milliseconds of loading that the idle window never uses.
namespace quorvin::ui::qt {

// In a folder of its own within the program folder: a shared object right under /usr/lib/quorvin
// would have the package call ldconfig, which a private module does not need.
inline constexpr char kAudioModuleFile[] = "modules/libquorvin_audio.so";
inline constexpr char kAudioModuleEntry[] = "quorvin_make_audio";

// The module's one entry: a new sound output, which the caller owns.
using MakeAudio = ui::Audio* (*)();

}  // namespace quorvin::ui::qt
