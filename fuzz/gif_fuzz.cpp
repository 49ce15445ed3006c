// The key-stroke animations: any bytes decode to nothing or to whole, sane frames.
#include "drills/gif_decoder.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quorvin::fuzz::require;
    const auto picture = quorvin::drills::decodeGif({data, size});
    // An input the decoder refuses is accepted as is; only a picture that decodes is checked.
    if (!picture) return 0;
    require(picture->width > 0 && picture->height > 0, "a decoded picture has an area");
    require(!picture->frames.empty(), "a decoded picture has a frame");
    // The product is taken in std::size_t, from the cast first factor, so a large width times
    // height does not overflow int.
    const auto area = static_cast<std::size_t>(picture->width) * picture->height;
    for (const auto& frame : picture->frames) {
        require(frame.pixels.size() == area, "every frame covers the picture");
        require(frame.delayMs >= 0, "no frame has a negative delay");
    }
    return 0;
}
