/*
 * Checks the helpers that cut table lines into fixed columns. Byte columns are 1-based and
 * inclusive and clip to the line. Fields lose control bytes and spaces at both ends. FixedText<N>
 * holds at most N bytes and compares as its text. decimalOr reads a strict signed 32-bit decimal
 * or returns the fallback.
 */
#include "data/fixed_columns.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace quorvin::data {
namespace {

// Column 0, a start past the end, or a start after the last column gives empty. A last column past
// the end, even the largest size_t, clips to the final byte, so 6-20 is "fgh".
TEST(FixedColumns, ColumnsClipToTheBytesPresent) {
    const std::string_view line = "abcdefgh";
    struct Case {
        std::size_t first, last;
        std::string_view expected;
    };
    const Case cases[] = {
        {1, 4, "abcd"}, {5, 8, "efgh"}, {6, 20, "fgh"},
        {8, 8, "h"},    {9, 12, ""},    {4, 3, ""},
        {0, 3, ""},     {20, 30, ""},   {1, std::numeric_limits<std::size_t>::max(), "abcdefgh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
        EXPECT_EQ(columns(line, c.first, c.last), c.expected);
    }
    EXPECT_EQ(fromColumn(line, 3), "cdefgh");
    EXPECT_EQ(fromColumn(line, 9), "");
}

// Bytes 0x00 to 0x20 go at the two ends only, so the inner space of "a b" stays. field and
// fieldFrom trim after cutting, so columns 1-4 of "  gg    x" give "gg".
TEST(FixedColumns, TrimmingTakesBytesUpToSpaceFromBothEndsOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"  ab  ", "ab"},
        {std::string("\0\t\r\x1f a b \x20\n", 12), "a b"},
        {"\x21x\x21", "\x21x\x21"},
        // GBK bytes are above 127 and stay.
        {" \xd6\xd0 ", "\xd6\xd0"},
        {"    ", ""},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(trimField(in), out);
    EXPECT_EQ(field("  gg    x", 1, 4), "gg");
    EXPECT_EQ(fieldFrom("  gg    x ", 5), "x");
}

TEST(FixedColumns, AFixedFieldHoldsItsTrimmedColumnsAndComparesAsItsText) {
    // Columns 8-13 start with two NULs, which trimming drops; columns 9-12 are one NUL and "abc".
    const std::string line = std::string(" gg \xd6\xd0x") + std::string("\0\0abcd", 6);
    EXPECT_EQ((fixedField<1, 4>(line)), "gg");
    EXPECT_EQ((fixedField<5, 7>(line)), "\xd6\xd0x");
    EXPECT_EQ((fixedField<8, 13>(line)), "abcd");
    EXPECT_EQ((fixedField<9, 12>(line)), "abc");
    EXPECT_TRUE((fixedField<14, 20>(line)).empty());

    const FixedText<4> code("tfhh");
    FixedText<4> copy = code;
    EXPECT_EQ(copy, code);
    EXPECT_EQ(copy, std::string("tfhh"));
    EXPECT_EQ(static_cast<std::string>(copy), "tfhh");
    copy = FixedText<4>("tf");
    EXPECT_FALSE(copy == code);
    EXPECT_EQ(copy.view(), "tf");
    EXPECT_TRUE(FixedText<4>(std::string_view()).empty());
    // Five bytes do not fit FixedText<4>, so construction throws rather than cutting.
    EXPECT_THROW(FixedText<4>("tfhhx"), std::length_error);
}

// One sign and leading zeros are accepted; blanks, hex, fractions, a lone or doubled sign, and
// values beyond the int32 range all give the fallback.
TEST(FixedColumns, DecimalsAreStrictSigned32BitNumbers) {
    struct Case {
        std::string_view text;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"123", 123},
        {"-45", -45},
        {"+45", 45},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", -1},
        {"12a", -1},
        {"a12", -1},
        {"1 2", -1},
        {"", -1},
        {"-", -1},
        {"+", -1},
        {"+-5", -1},
        {"0x10", -1},
        {"1.5", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(decimalOr(c.text, -1), c.expected);
    }
}

}  // namespace
}  // namespace quorvin::data
