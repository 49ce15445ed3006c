// One practice table, chosen at build time (QUORVIN_FUZZ_TABLE), read from whatever its file
// holds through the loader start-up uses, then walked the way its readers walk it: the drills
// test every record as a target, the article hints look characters up by scan and by index,
// which must agree.
#include <algorithm>
#include <filesystem>
#include <span>
#include <string>

#include "data/pinyin_tables.h"
#include "data/wubi_tables.h"
#include "drills/hint_lookup.h"
#include "drills/target_check.h"
#include "scratch_folder.h"
#include "ui/gbk.h"

namespace {

namespace data = quorvin::data;
namespace drills = quorvin::drills;
using quorvin::fuzz::require;
using quorvin::fuzz::scratch;

// fileOf indexes its array by these values, so the two lists must stay in the same order.
enum class Table { Wb1, Wb2, Wbzg, WbOne, Wbs, WbTwo, WbMulti, PYs, PYOne, PYTwo, PYMulti };
// QUORVIN_FUZZ_TABLE must name one of the enumerators; each build fuzzes exactly one table.
constexpr Table kTable = Table::QUORVIN_FUZZ_TABLE;

constexpr std::string_view fileOf(Table table) {
    constexpr std::string_view files[] = {data::kWb1File,     data::kWb2File,    data::kWbzgFile,
                                          data::kWbOneFile,   data::kWbsFile,    data::kWbTwoFile,
                                          data::kWbMultiFile, data::kPYsFile,    data::kPYOneFile,
                                          data::kPYTwoFile,   data::kPYMultiFile};
    return files[static_cast<int>(table)];
}

// Hints for the text ahead of a cursor: one to four characters of it.
[[maybe_unused]] drills::HintNext nextOf(const std::string& text) {
    // Next1 to Next4 are prefixes holding one to four GBK characters, each one ending where
    // gbkCharLength says; once the text runs out, the remaining parts repeat the whole text, so a
    // two-character text gives Next3 and Next4 equal to Next2.
    drills::HintNext next;
    std::string* parts[] = {&next.Next1, &next.Next2, &next.Next3, &next.Next4};
    std::size_t end = 0;
    for (std::string* part : parts) {
        if (end < text.size()) end += quorvin::ui::gbkCharLength(text, end);
        *part = text.substr(0, end);
    }
    return next;
}

[[maybe_unused]] bool sameHints(const drills::WubiHints& a, const drills::WubiHints& b) {
    // The wubi hints also compare the animation number; the pinyin overload below has no such
    // field.
    return a.HintText == b.HintText && a.WordText == b.WordText && a.AnimationNo == b.AnimationNo;
}
[[maybe_unused]] bool sameHints(const drills::PinyinHints& a, const drills::PinyinHints& b) {
    return a.HintText == b.HintText && a.WordText == b.WordText;
}

// Scan and index answer alike for the keys the table itself holds.
template <typename Lookup, typename Tables, typename LineTable, typename KeyOf>
void lookUpEveryKey(const Tables& tables, const LineTable& table, KeyOf keyOf) {
    const Lookup scan(tables, drills::LookupMethod::Scan);
    const Lookup index(tables, drills::LookupMethod::Index);
    // Each key joins the entry at position with the one the same distance before End: with End 10,
    // position 1 pairs entries 1 and 9. At most 64 positions are tried, whatever the table's size.
    for (int position = 1; position < table.End() && position <= 64; ++position) {
        const auto next = nextOf(keyOf(table[position]) + keyOf(table[table.End() - position]));
        require(sameHints(scan.run(next), index.run(next)), "scan and index find the same hints");
    }
}

template <typename Entry>
void requireFits(const data::LineTable<Entry>& table) {
    // Accepts an End from 1 up to capacity + 1, the range testEveryEntry relies on when it indexes
    // table[End].
    require(table.End() >= 1 && table.End() <= table.capacity() + 1, "a table keeps its capacity");
}

template <typename Usable>
void testEveryRecord(const data::RawTable& table, Usable usable) {
    // The byte just past the data must be zero, so a reader going through c_str stops at the end.
    require(table.c_str()[table.bytes().size()] == '\0', "raw data is zero-terminated");
    for (std::int64_t i = 0; i < table.count(); ++i) {
        require(table.record(i).size() <= table.recordSize(), "a record keeps its size");
        // The answer is discarded: any record may be unusable, but testing it must not fault.
        static_cast<void>(usable(table.record(i)));
    }
}

template <typename Entry, typename Usable>
void testEveryEntry(const data::LineTable<Entry>& table, Usable usable) {
    requireFits(table);
    // Walks from position 0 through End inclusive, both ends included.
    for (int position = 0; position <= table.End(); ++position)
        static_cast<void>(usable(table[position]));
}

// The other files of the table's family, empty: the loader reads them all, in order.
void writeFamily(const quorvin::fuzz::ScratchFolder& folder) {
    constexpr Table wubi[] = {Table::WbOne, Table::Wbs, Table::WbTwo, Table::WbMulti};
    constexpr Table pinyin[] = {Table::PYs, Table::PYOne, Table::PYTwo, Table::PYMulti};
    for (const auto& family : {std::span<const Table>(wubi), std::span<const Table>(pinyin)}) {
        // Only the family that contains kTable gets its siblings written; for Wb1, Wb2 or Wbzg
        // neither list matches and nothing is written.
        if (std::find(family.begin(), family.end(), kTable) == family.end()) continue;
        for (Table other : family)
            if (other != kTable) folder.write(fileOf(other), "");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Runs once before any input, so the empty siblings exist for every call; each input rewrites
    // only the fuzzed file.
    writeFamily(scratch());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto& folder = scratch();
    folder.write(fileOf(kTable), bytes, size);
    data::WubiTables wubi;
    data::PinyinTables pinyin;
    data::DataFileStatus status = data::DataFileStatus::Ok;

    if constexpr (kTable == Table::Wb1 || kTable == Table::Wb2) {
        // Both raw tables load together; the other one is a sound single record.
        if constexpr (kTable == Table::Wb1)
            folder.write(data::kWb2File, "\xD6\xD0kh            2\r\n");
        else
            folder.write(data::kWb1File, "\xD6\xD0k\r\n");
        status = wubi.loadRawTables(folder.path());
        // For the raw tables and the radicals, the load must succeed whatever the bytes hold.
        require(status == data::DataFileStatus::Ok, "a raw table always loads");
        testEveryRecord(wubi.Wb1Table, drills::usableOneKeyRecord);
        testEveryRecord(wubi.Wb2Table, drills::usableTwoKeyRecord);
    } else if constexpr (kTable == Table::Wbzg) {
        status = wubi.loadRadicals(folder.path());
        require(status == data::DataFileStatus::Ok, "the radicals always load");
        testEveryRecord(wubi.WbzgTable, drills::usableOneKeyRecord);
    } else if constexpr (kTable == Table::WbOne || kTable == Table::Wbs || kTable == Table::WbTwo ||
                         kTable == Table::WbMulti) {
        // Here and in the pinyin branch the load need not succeed; only the shape of the tables
        // and the agreement of the lookups are required.
        status = wubi.loadLineTables(folder.path());
        testEveryEntry(wubi.WbsTable, drills::usableWubiChar);
        testEveryEntry(wubi.WbTwoTable, drills::usableWubiWord);
        requireFits(wubi.WbOneTable);
        requireFits(wubi.WbMultiTable);
        // Keys come from the one-character table and the phrase table, so every lookup uses
        // strings the tables themselves hold.
        lookUpEveryKey<drills::WubiLookup>(wubi, wubi.WbOneTable,
                                           [](const auto& e) { return e.Char.str(); });
        lookUpEveryKey<drills::WubiLookup>(wubi, wubi.WbMultiTable,
                                           [](const auto& e) { return e.Phrase.str(); });
    } else {
        status = pinyin.load(folder.path());
        testEveryEntry(pinyin.PYsTable, drills::usablePinyinChar);
        testEveryEntry(pinyin.PYTwoTable, drills::usablePinyinWord);
        requireFits(pinyin.PYOneTable);
        requireFits(pinyin.PYMultiTable);
        // Every group index from 0 to kCount + 1 inclusive is asked for, and each must report at
        // most three readings.
        for (int g = 0; g <= data::PYsGroups::kCount + 1; ++g)
            require(pinyin.PYsGroupTable.readingCount(g) <= 3, "a group has at most 3 readings");
        lookUpEveryKey<drills::PinyinLookup>(pinyin, pinyin.PYOneTable,
                                             [](const auto& e) { return e.Char.str(); });
        lookUpEveryKey<drills::PinyinLookup>(pinyin, pinyin.PYMultiTable,
                                             [](const auto& e) { return e.Phrase.str(); });
    }
    // Marks status as used in the two branches that never check it.
    static_cast<void>(status);
    // The plaintext never stays in the program folder, whatever the file held.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        require(entry.path().filename().string().find("Temp") == std::string::npos,
                "no temporary plaintext is left behind");
    return 0;
}
