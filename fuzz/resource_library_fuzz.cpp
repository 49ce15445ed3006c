// The resource libraries: any file opens or is refused; every resource the trainer fetches
// comes back whole or empty, the same bytes on a second fetch, and an animation among them
// decodes or is refused.
#include "data/media_resources.h"
#include "drills/gif_decoder.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quorvin::fuzz::require;
    namespace qdata = quorvin::data;
    const auto file = quorvin::fuzz::scratch().write(qdata::kWavResFile, data, size);
    const auto library = qdata::ResourceLibrary::load(file);
    if (!library) return 0;
    const std::pair<std::string_view, std::string> names[] = {
        {qdata::kSoundType, std::string(qdata::kHitSound)},
        {qdata::kSoundType, std::string(qdata::kErrorSound)},
        {qdata::kSoundType, "MyPyWAVzhong1"},
        {qdata::kAnimationType, qdata::animationResourceName(1)},
        {qdata::kAnimationType, qdata::animationResourceName(2)},
    };
    for (const auto& [type, name] : names) {
        const auto first = library->fetch(type, name);
        const auto second = library->fetch(type, name);
        require(first == second, "a resource fetched twice comes back the same");
        if (type == qdata::kAnimationType) static_cast<void>(quorvin::drills::decodeGif(first));
    }
    return 0;
}
