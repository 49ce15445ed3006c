/*
 * Decides whether table text can be shown and typed. Glyph text must be whole double-byte GBK
 * pairs, and any text shown is converted to UTF-8 and rejected if that yields the replacement
 * character or a control byte. Codes must be ASCII letters of bounded length. The usable*
 * predicates combine these checks over the fixed columns of raw records or the fields of parsed
 * entries.
 */
#include "drills/target_check.h"

#include <algorithm>

#include "data/fixed_columns.h"
#include "ui/gbk.h"

namespace quorvin::drills {

namespace {

// The UTF-8 bytes of U+FFFD, the replacement character; converted text that holds it is rejected.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the UTF-8 text holds neither a broken sequence nor a control character.
bool cleanUtf8(std::string_view utf8) {
    if (utf8.find(kReplacement) != std::string_view::npos) return false;
    return std::none_of(utf8.begin(), utf8.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// The longest pinyin syllables of a word stay well inside the 12 columns of its spelling.
constexpr std::size_t kSpellingColumns = 12;

}  // namespace

bool isGlyphText(std::string_view gbk) {
    // Two bytes per character, so an odd length such as 3 fails at once; each lead byte must pass
    // isGbkLeadByte and each trail byte must be at least 0x40.
    if (gbk.empty() || gbk.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < gbk.size(); i += 2)
        if (!ui::isGbkLeadByte(static_cast<unsigned char>(gbk[i])) ||
            static_cast<unsigned char>(gbk[i + 1]) < 0x40)
            return false;
    // Byte checks come first, then the converted text is checked.
    return cleanUtf8(ui::fromGbk(gbk));
}

bool isShowableText(std::string_view gbk) {
    return !gbk.empty() && cleanUtf8(ui::fromGbk(gbk));
}

bool isKeyLetters(std::string_view text, std::size_t maxLength) {
    return !text.empty() && text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), isLetter);
}

bool usableOneKeyRecord(std::string_view record) {
    // Columns 1 and 2 hold the character and column 3 a single key letter, as in "CCk".
    return isGlyphText(data::columns(record, 1, 2)) && isKeyLetters(data::columns(record, 3, 3), 1);
}

bool usableTwoKeyRecord(std::string_view record) {
    // Columns 3 and 4 hold the code, which must be one or two letters.
    return isGlyphText(data::columns(record, 1, 2)) && isKeyLetters(data::columns(record, 3, 4), 2);
}

bool usableWubiChar(const data::orvcharsetWBs& entry) {
    if (!isGlyphText(entry.Char) || !isKeyLetters(entry.Codes[0], 4)) return false;
    // The first code is required; codes 2 to 4 may be empty, but any that is present must be 1 to
    // 4 letters.
    return std::all_of(entry.Codes.begin() + 1, entry.Codes.end(), [](const std::string& code) {
        return code.empty() || isKeyLetters(code, 4);
    });
}

bool usableWubiWord(const data::orvcharsetWBTwo& entry) {
    return isGlyphText(entry.Word) && isKeyLetters(entry.Code, 4);
}

bool usablePinyinChar(const data::orvcharsetPYs& entry) {
    // Besides the glyph and a spelling of 1 to 12 letters, the reading shown above the target must
    // convert cleanly.
    return isGlyphText(entry.Char) && isKeyLetters(entry.Spelling, kSpellingColumns) &&
           isShowableText(entry.Reading);
}

bool usablePinyinWord(const data::orvcharsetpyTwo& entry) {
    return isGlyphText(entry.Word) && isKeyLetters(entry.Spelling, kSpellingColumns) &&
           isShowableText(entry.Reading);
}

}  // namespace quorvin::drills
