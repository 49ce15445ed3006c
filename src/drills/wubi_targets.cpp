/*
 * Builds the drill targets for each Wubi subject from one usable record or entry of the matching
 * table. It takes these through drawRecord or drawPosition, with the same usability test
 * hasTargets checks. One-key and level-2 records are cut into fixed columns: the glyph from
 * columns 1 to 2 and the code after it. Character and word entries are taken whole.
 */
#include "drills/wubi_targets.h"

#include "data/fixed_columns.h"
#include "drills/drill_input.h"
#include "drills/table_draw.h"
#include "drills/target_check.h"

namespace quorvin::drills {

namespace {

std::string upper(std::string_view text) {
    // Stored codes go through the same submittedCode upper-casing as a Level 1 or 2 submission, so
    // judge can compare the two with ==.
    return submittedCode(text, LetterCase::Upper);
}

}  // namespace

orvcharsetzg drawRadical(const data::WubiTables& tables, ui::Platform& platform) {
    const std::string_view record = drawRecord(tables.WbzgTable, platform, usableOneKeyRecord);
    return {.Key = upper(data::columns(record, 3, 3)),
            .Radical = std::string(data::columns(record, 1, 2))};
}

orvcharset1 drawLevel1(const data::WubiTables& tables, ui::Platform& platform) {
    const std::string_view record = drawRecord(tables.Wb1Table, platform, usableOneKeyRecord);
    return {.Code = upper(data::columns(record, 3, 3)),
            .Char = std::string(data::columns(record, 1, 2))};
}

orvcharset2 drawLevel2(const data::WubiTables& tables, ui::Platform& platform) {
    const std::string_view record = drawRecord(tables.Wb2Table, platform, usableTwoKeyRecord);
    return {.Code = upper(data::columns(record, 3, 4)),
            .Char = std::string(data::columns(record, 1, 2)),
            .AnimationNo = data::decimalOr(data::trimField(data::columns(record, 9, 16)), 0)};
}

orvcharset drawWubiChar(const data::WubiTables& tables, ui::Platform& platform) {
    const data::orvcharsetWBs& entry =
        drawPosition(tables.WbsTable, platform, usableWubiChar).first;
    return {.Codes = data::strings(entry.Codes),
            .Char = entry.Char,
            .CodeStep = 1,
            .AnimationNo = entry.AnimationNo};
}

data::orvcharsetWBTwo drawWubiWord(const data::WubiTables& tables, ui::Platform& platform) {
    return drawPosition(tables.WbTwoTable, platform, usableWubiWord).first;
}

}  // namespace quorvin::drills
