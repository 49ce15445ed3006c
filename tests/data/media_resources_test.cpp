/*
 * Tests MediaResources against zip archives written into a temporary program folder under the
 * names of its three libraries: WavRes for sounds, wbrc1 and wbrc2 for animations. load opens them
 * in that order and stops at the first that is missing or not an archive. A new load first drops
 * what an earlier one held. sound reads only WavRes, animation picks wbrc1 or wbrc2 by number,
 * fetch names the library outright, and unloadWavRes silences sounds alone.
 */
#include "data/media_resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "program_folder.h"
#include "zip_fixture.h"

namespace quorvin::data {
namespace {

using quorvin::testing::TempProgramFolder;
using test::bytesOf;

std::string textOf(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A program folder with the three libraries; each entry's bytes name where they came from,
// and each animation library also holds decoys of the numbers that belong to the other.
void writeLibraries(const TempProgramFolder& folder, const std::set<std::string_view>& skip = {}) {
    if (!skip.contains(kWavResFile)) {
        test::writeZip(folder.path() / kWavResFile,
                       {{"WAV/MyWAVabc", bytesOf("hit")}, {"WAV/MyWAVywerror", bytesOf("error")}});
    }
    if (!skip.contains(kWbrc1File)) {
        // wbrc1 also holds 3500 and wbrc2 holds 3499, so the cases show which library answers on
        // either side of the split.
        test::writeZip(folder.path() / kWbrc1File, {{"GIF/MywbGIF0", bytesOf("wbrc1 0")},
                                                    {"GIF/MywbGIF1", bytesOf("wbrc1 1")},
                                                    {"GIF/MywbGIF3499", bytesOf("wbrc1 3499")},
                                                    {"GIF/MywbGIF3500", bytesOf("wbrc1 3500")}});
    }
    if (!skip.contains(kWbrc2File)) {
        test::writeZip(folder.path() / kWbrc2File, {{"GIF/MywbGIF3499", bytesOf("wbrc2 3499")},
                                                    {"GIF/MywbGIF3500", bytesOf("wbrc2 3500")},
                                                    {"GIF/MywbGIF20901", bytesOf("wbrc2 20901")}});
    }
}

// A library that fails ends loading there: the libraries before it stay loaded and those after it
// stay empty.
TEST(MediaResourcesLoad, LoadsInOrderAndStopsAtTheFirstFailure) {
    struct Case {
        const char* what;
        std::set<std::string_view> missing;
        std::string_view broken;  // written as a text file instead of an archive
        bool ok;
        bool wavRes, wbrc1, wbrc2;
    };
    const Case cases[] = {
        {"all present", {}, {}, true, true, true, true},
        {"WavRes.dll missing", {kWavResFile}, {}, false, false, false, false},
        {"wbrc1.dll missing", {kWbrc1File}, {}, false, true, false, false},
        {"wbrc2.dll missing", {kWbrc2File}, {}, false, true, true, false},
        {"wbrc1.dll not an archive", {}, kWbrc1File, false, true, false, false},
        {"all missing", {kWavResFile, kWbrc1File, kWbrc2File}, {}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        writeLibraries(folder, c.missing);
        // The file exists under the library's name but holds text, which must fail like a missing
        // file.
        if (!c.broken.empty()) folder.write(std::string(c.broken), "not an archive");

        MediaResources media;
        EXPECT_EQ(media.load(folder.path()), c.ok);
        EXPECT_EQ(media.WavResModule.has_value(), c.wavRes);
        EXPECT_EQ(media.Wbrc1Module.has_value(), c.wbrc1);
        EXPECT_EQ(media.Wbrc2Module.has_value(), c.wbrc2);
    }
}

// A failed load on an empty folder keeps no module from the earlier successful load, so sounds
// come back empty.
TEST(MediaResourcesLoad, ALaterLoadDropsWhatAnEarlierOneHeld) {
    TempProgramFolder good;
    writeLibraries(good);
    TempProgramFolder empty;
    MediaResources media;
    ASSERT_TRUE(media.load(good.path()));

    EXPECT_FALSE(media.load(empty.path()));
    EXPECT_FALSE(media.WavResModule || media.Wbrc1Module || media.Wbrc2Module);
    EXPECT_TRUE(media.sound(kHitSound).empty());
}

class MediaResourcesLoaded : public ::testing::Test {
  protected:
    void SetUp() override {
        writeLibraries(folder_);
        // A failed load here aborts each test before its body runs.
        ASSERT_TRUE(media_.load(folder_.path()));
    }

    TempProgramFolder folder_;
    MediaResources media_;
};

// Names absent from WavRes give empty bytes, and asking wbrc1 for a sound name finds nothing even
// though WavRes holds it.
TEST_F(MediaResourcesLoaded, SoundsComeFromWavResOnly) {
    EXPECT_EQ(textOf(media_.sound(kHitSound)), "hit");
    EXPECT_EQ(textOf(media_.sound(kErrorSound)), "error");
    EXPECT_TRUE(media_.sound("MyPyWAVa1").empty());
    EXPECT_TRUE(media_.fetch(ResourceModule::Wbrc1, kSoundType, kHitSound).empty());
    EXPECT_EQ(textOf(media_.fetch(ResourceModule::WavRes, kSoundType, kHitSound)), "hit");
}

// 0 means no animation despite GIF0 in wbrc1; numbers up to 3499 read wbrc1, 3500 and above read
// wbrc2, and an absent number such as 2 gives empty bytes.
TEST_F(MediaResourcesLoaded, AnimationNumbersPickTheirLibrary) {
    struct Case {
        std::int32_t n;
        std::string expected;
    };
    const Case cases[] = {
        {0, ""},  // no animation, although wbrc1.dll holds a resource of that name
        {1, "wbrc1 1"}, {3499, "wbrc1 3499"}, {3500, "wbrc2 3500"}, {20901, "wbrc2 20901"},
        {2, ""},  // absent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(textOf(media_.animation(c.n)), c.expected);
    }
}

// Only WavResModule is reset; both animation libraries keep answering.
TEST_F(MediaResourcesLoaded, UnloadingWavResSilencesOnlyTheSounds) {
    ASSERT_FALSE(media_.sound(kHitSound).empty());
    media_.unloadWavRes();

    EXPECT_FALSE(media_.WavResModule.has_value());
    EXPECT_TRUE(media_.sound(kHitSound).empty());
    EXPECT_TRUE(media_.sound(kErrorSound).empty());
    EXPECT_EQ(textOf(media_.animation(3499)), "wbrc1 3499");
    EXPECT_EQ(textOf(media_.animation(3500)), "wbrc2 3500");
}

}  // namespace
}  // namespace quorvin::data
