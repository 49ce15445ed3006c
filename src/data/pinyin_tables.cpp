/*
 * Parses the lines of the four Pinyin data files into entries and builds the polyphonic groups out
 * of PYsTable. PinyinTables::load fills PYsTable and then builds the groups from it, before the
 * other three tables. Every sound name is kSyllableSoundPrefix followed by the trimmed syllable
 * text.
 */
#include "data/pinyin_tables.h"

#include "data/fixed_columns.h"

namespace quorvin::data {

namespace {

TableText soundName(std::string_view syllable) {
    // An empty syllable still yields the bare prefix, not an empty name.
    std::string name(kSyllableSoundPrefix);
    name += trimField(syllable);
    return TableText(name);
}

}  // namespace

// Spelling stops one byte before the line's end, while Sound runs to it. So if columns 16 on read
// "ma1", Spelling is "ma" and Sound is "MyPyWAVma1".
orvcharsetPYs parsePYsLine(std::string_view line) {
    const std::size_t length = line.size();
    return {
        .Spelling = field(line, 16, length - 1),
        .Char = fixedField<12, 17>(line),
        .Reading = fixedField<1, 12>(line),
        .Sound = soundName(fromColumn(line, 16)),
    };
}

orvcharsetpyTwo parsePYTwoLine(std::string_view line) {
    const std::string_view syllables = trimField(fromColumn(line, 40));
    const std::size_t space = syllables.find(' ');
    // The second sound keeps everything after the first space, further syllables included.
    const std::string_view first =
        space == std::string_view::npos ? std::string_view() : syllables.substr(0, space);
    // rest keeps the space itself, which the trim in soundName removes. "ni3 hao3" gives
    // "MyPyWAVni3" and "MyPyWAVhao3"; a lone "ni3" gives the bare prefix and "MyPyWAVni3".
    const std::string_view rest =
        space == std::string_view::npos ? syllables : syllables.substr(space);
    return {
        .Spelling = field(line, 1, 12),
        .Word = field(line, 13, 18),
        .Reading = field(line, 18, 37),
        .Sounds = {soundName(first), soundName(rest)},
    };
}

orvcharsetpyMulti parsePYMultiLine(std::string_view line) {
    orvcharsetpyMulti entry{
        .Spelling = field(line, 1, 12),
        .Phrase = field(line, 13, 32),
        .Reading = field(line, 32, 81),
        .Sounds = {},
    };
    std::string_view rest = trimField(fromColumn(line, 85));
    // Every space ends a syllable, so two in a row leave a slot with the bare prefix.
    for (std::size_t k = 0; k < kMaxPhraseSyllables; ++k) {
        // substr(0, npos) takes the whole remainder, so the last syllable fills its slot before
        // the break. "a b" fills slots 0 and 1, and slots 2 to 9 stay empty.
        const std::size_t space = rest.find(' ');
        entry.Sounds[k] = soundName(rest.substr(0, space));
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    return entry;
}

void PYsGroups::build(const LineTable<orvcharsetPYs>& pys) {
    for (int g = 1; g <= kCount; ++g) {
        const bool pair = g <= 17;
        // For example, g = 5 takes positions 9 and 10, and g = 19 takes 38 to 40. Positions at or
        // past End read as empty entries, so a short table leaves blank members.
        const int firstMember = pair ? 2 * g - 1 : 35 + 3 * (g - 18);
        orvcharsetpy2& group = groups_[static_cast<std::size_t>(g) - 1];
        // Cleared first, so a rebuild never keeps members from an earlier table.
        group = {};
        for (int j = 0; j < (pair ? 2 : 3); ++j) {
            const orvcharsetPYs& member = pys[firstMember + j];
            group.Spellings[static_cast<std::size_t>(j)] = member.Spelling;
            group.Readings[static_cast<std::size_t>(j)] = member.Reading;
            group.Sounds[static_cast<std::size_t>(j)] = member.Sound;
        }
    }
}

const orvcharsetpy2& PYsGroups::operator[](int g) const {
    if (g < 1 || g > kCount) return empty_;
    return groups_[static_cast<std::size_t>(g) - 1];
}

int PYsGroups::groupHolding(int position) {
    // Inverse of the mapping in build: position 10 gives (10 + 1) / 2 = 5 and 36 gives 18; 0 and
    // anything past 40 give 0.
    if (position >= 1 && position <= 34) return (position + 1) / 2;
    if (position >= 35 && position <= 37) return 18;
    if (position >= 38 && position <= 40) return 19;
    return 0;
}

int PYsGroups::readingCount(int g) const {
    int count = 0;
    // A reading is counted only when its spelling is non-empty.
    for (const TableText& spelling : (*this)[g].Spellings)
        if (!spelling.empty()) ++count;
    return count;
}

DataFileStatus PinyinTables::load(const TableFolders& folders) {
    auto status = loadLineTable(folders, kPYsFile, kPYsMinLine, parsePYsLine, PYsTable);
    // The groups are built even when PYs.dat fails, from whatever the table holds then. Each later
    // file loads only while every earlier one returned Ok, so the first failure's status is the
    // one returned.
    PYsGroupTable.build(PYsTable);
    if (status == DataFileStatus::Ok)
        status = loadLineTable(folders, kPYOneFile, kPYOneMinLine, parsePYsLine, PYOneTable);
    if (status == DataFileStatus::Ok)
        status = loadLineTable(folders, kPYTwoFile, kPYTwoMinLine, parsePYTwoLine, PYTwoTable);
    if (status == DataFileStatus::Ok)
        status =
            loadLineTable(folders, kPYMultiFile, kPYMultiMinLine, parsePYMultiLine, PYMultiTable);
    return status;
}

}  // namespace quorvin::data
