#pragma once

#include <cstddef>
#include <string_view>

#include "data/pinyin_tables.h"
#include "data/wubi_tables.h"

// Whether a table's record or entry can be a drill's target: a damaged table must not put a
// broken glyph, a control byte or an untypeable code in front of the learner. Text is GBK.
namespace quorvin::drills {

// One or more whole double-byte characters, each one GBK defines.
bool isGlyphText(std::string_view gbk);
// Characters GBK defines, none of them a control character; not empty.
bool isShowableText(std::string_view gbk);
// 1 to maxLength ASCII letters.
bool isKeyLetters(std::string_view text, std::size_t maxLength);

// Raw records of wbzg.dat and wb1.dat ("CCk"), and of wb2.dat ("CCkk").
bool usableOneKeyRecord(std::string_view record);
bool usableTwoKeyRecord(std::string_view record);
bool usableWubiChar(const data::orvcharsetWBs& entry);
bool usableWubiWord(const data::orvcharsetWBTwo& entry);
bool usablePinyinChar(const data::orvcharsetPYs& entry);
bool usablePinyinWord(const data::orvcharsetpyTwo& entry);

}  // namespace quorvin::drills
