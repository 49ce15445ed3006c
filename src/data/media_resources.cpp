/*
 * Routes resource requests to the three libraries held by MediaResources: sounds go to WavRes, and
 * animations go to wbrc1 or wbrc2 by their number. A module left unloaded turns every fetch into
 * empty bytes. load must run before fetching, and unloadWavRes drops only the sound library.
 */
#include "data/media_resources.h"

namespace quorvin::data {

namespace {

const std::optional<ResourceLibrary>& moduleOf(const MediaResources& media, ResourceModule module) {
    switch (module) {
        case ResourceModule::WavRes:
            return media.WavResModule;
        case ResourceModule::Wbrc1:
            return media.Wbrc1Module;
        case ResourceModule::Wbrc2:
            // Wbrc2 breaks out of the switch so that every value, including one outside the enum,
            // reaches the return below.
            break;
    }
    return media.Wbrc2Module;
}

}  // namespace

std::string animationResourceName(std::int32_t n) {
    return "MywbGIF" + std::to_string(n);
}

ResourceModule animationModule(std::int32_t n) {
    // For example, 3499 gives Wbrc1 and 3500 gives Wbrc2; negative numbers also fall to Wbrc1.
    return n < kFirstWbrc2Animation ? ResourceModule::Wbrc1 : ResourceModule::Wbrc2;
}

bool MediaResources::load(const std::filesystem::path& programDir) {
    // All three are reset first, so a failure partway leaves the failed module and the later ones
    // empty instead of holding an earlier run's library.
    WavResModule.reset();
    Wbrc1Module.reset();
    Wbrc2Module.reset();
    WavResModule = ResourceLibrary::load(programDir / kWavResFile);
    if (!WavResModule) return false;
    Wbrc1Module = ResourceLibrary::load(programDir / kWbrc1File);
    if (!Wbrc1Module) return false;
    Wbrc2Module = ResourceLibrary::load(programDir / kWbrc2File);
    return Wbrc2Module.has_value();
}

void MediaResources::unloadWavRes() {
    WavResModule.reset();
}

std::vector<std::uint8_t> MediaResources::fetch(ResourceModule module, std::string_view type,
                                                std::string_view name) const {
    const auto& library = moduleOf(*this, module);
    if (!library) return {};
    return library->fetch(type, name);
}

std::vector<std::uint8_t> MediaResources::sound(std::string_view name) const {
    return fetch(ResourceModule::WavRes, kSoundType, name);
}

std::vector<std::uint8_t> MediaResources::animation(std::int32_t n) const {
    if (n == 0) return {};
    return fetch(animationModule(n), kAnimationType, animationResourceName(n));
}

}  // namespace quorvin::data
