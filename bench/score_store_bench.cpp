// The score store at its capacity: a million results (a 360 MB file) loaded, saved, queried
// and sorted, each set against reading the same file raw in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "median_seconds.h"
#include "model/typing_types.h"
#include "records/score_file.h"
#include "records/score_query.h"
#include "records/score_store.h"
#include "ui/gbk.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvin;
using Clock = std::chrono::steady_clock;

// Main checks for this flag before the benchmark library sees the arguments, so it must match the
// command that peakKilobytesOfChild builds; with it, a run of this program becomes the child that
// measures one load.
constexpr const char* kMeasureLoadMemory = "--measure-load-memory";

// A folder of its own on the disk the program folder would be on, removed at the end.
class BenchFolder {
  public:
    BenchFolder() {
        // mkdtemp replaces the six X's in place with a unique suffix and creates the folder, so
        // pattern holds the real path afterwards; on failure the constructor throws before path_
        // is set.
        std::string pattern = (fs::temp_directory_path() / "quorvin-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~BenchFolder() {
        // The error_code overload keeps the destructor from throwing; saved.dat, raw.dat and any
        // other file written inside are removed along with the folder.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

records::ScoreTable fullTable() {
    // The fixed seed makes every run build the same million records, so timings from different
    // runs measure the same file.
    std::mt19937 random(20240901);
    // pick(n) draws from 0 to n-1 off the shared generator, so n must be positive, and the order
    // of the calls below decides which record gets which value.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<std::string> users;
    // Names are written here as UTF-8 and stored through toGbk, as the stored texts are; the forty
    // learner names added next bring the total to 47 users.
    for (const char* name : {"abc", "张三", "李四", "王五", "Zhao Liu", "小明", "teacher"})
        users.push_back(ui::toGbk(name));
    for (int i = 0; i < 40; ++i)
        users.push_back("learner" + std::to_string(i));
    const std::vector<std::string> types = model::typingTypeCaptions();
    const char* weekdays[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    const std::string title = ui::toGbk("岳阳楼记");

    records::ScoreTable table;
    table.ScoreHeader1 = ui::toGbk("Quorvin 打字成绩记录");
    table.ScoreHeader2 = "bench";
    while (!table.full()) {
        const int type = pick(model::TypingTypeCount);
        const int total = pick(3000);
        // Errors are drawn from 0 to total/10, so they never exceed a tenth of the total; for
        // total 0 the only choice is 0.
        const int errors = pick(total / 10 + 1);
        records::orvScoreSet record;
        record.User = users[static_cast<std::size_t>(pick(static_cast<int>(users.size())))];
        record.TypeName = types[static_cast<std::size_t>(type)];
        // pick(60) adds 0 to 59 to 1, so durations run from 0:1:0 to 0:60:0.
        record.Duration = "0:" + std::to_string(1 + pick(60)) + ":0";
        record.Total = std::to_string(total) + ui::toGbk("字");
        // Written without padding: 90 + 3 and a pick of 7 give "93.7%", so rates range from 90.0%
        // to 99.99%.
        record.CorrectRate = std::to_string(90 + pick(10)) + "." + std::to_string(pick(100)) + "%";
        record.Errors = std::to_string(errors);
        record.Speed = std::to_string(pick(200)) + ui::toGbk("字/分");
        record.Date =
            ui::toGbk(std::to_string(2020 + pick(5)) + "年" + std::to_string(1 + pick(12)) + "月" +
                      std::to_string(1 + pick(28)) + "日" + std::to_string(pick(24)) + "时" +
                      std::to_string(pick(60)) + "分 " + weekdays[pick(7)]);
        // Only types that isFileArticle marks get the article title; every other record leaves
        // Article as it was.
        if (model::isFileArticle(type)) record.Article = title;
        table.append(record);
    }
    return table;
}

// Members are built in declaration order, so folder exists before file is computed from it, and it
// is destroyed last, after the file inside it is no longer used.
struct Fixture {
    BenchFolder folder;
    records::ScoreTable table = fullTable();
    fs::path file = folder.path() / records::ScoreFileName;
    double rawReadSeconds = 0;

    Fixture() {
        // The table is saved through the store's own code before any timing; rawReadSeconds, the
        // median of 21 raw reads of that file, is the divisor for every x_raw_read counter.
        if (!records::ScoreFile(file).save(table)) throw std::runtime_error("cannot write");
        rawReadSeconds = quorvin::bench::medianSeconds(21, [this] { readRaw(); });
    }

    // Asked of the file system on each call, so it gives the size as saved, not the table's size
    // in memory.
    std::uintmax_t bytes() const { return fs::file_size(file); }

    // The file read to nowhere, as `cat` does.
    void readRaw() const {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        std::vector<char> buffer(std::size_t{1} << 20);
        // Reads in 1 MiB blocks until read returns 0 at the end or a negative value on an error;
        // the bytes are thrown away.
        while (::read(fd, buffer.data(), buffer.size()) > 0) {
        }
        ::close(fd);
    }

    // As many bytes as the file, written raw to a new file and flushed to the disk: what any
    // save that survives a power loss must pay.
    void writeRawAndSync() const {
        // One 4 MiB block, built once and shared by every call; for a 360 MB file the loop below
        // writes it about 90 times, the last piece being only its head.
        static const std::string spaces(std::size_t{4} << 20, ' ');
        const fs::path target = folder.path() / "raw.dat";
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (std::uintmax_t left = bytes(); left > 0;) {
            const ssize_t n =
                ::write(fd, spaces.data(), std::min<std::uintmax_t>(left, spaces.size()));
            // A write that makes no progress ends the loop instead of retrying forever.
            if (n <= 0) break;
            left -= static_cast<std::uintmax_t>(n);
        }
        ::fsync(fd);
        ::close(fd);
    }
};

Fixture& fixture() {
    // Built on the first call, which each benchmark makes before its timing loop, so building and
    // saving the million records is never part of a measured time.
    static Fixture f;
    return f;
}

// Runs the work once per iteration and reports its mean time as a multiple of another's.
template <typename Work>
void timeAgainst(benchmark::State& state, double baselineSeconds, const char* counter, Work work) {
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        work();
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    // Each call is timed with steady_clock directly, and the mean is divided by the baseline: a
    // mean of 0.5 s against a 0.25 s raw read gives 2.0.
    state.counters[counter] = total / static_cast<double>(state.iterations()) / baselineSeconds;
}

void RawRead(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        f.readRaw();
    // Iterations times the file size lets the library report throughput in bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes()));
}

void Load(benchmark::State& state) {
    Fixture& f = fixture();
    timeAgainst(state, f.rawReadSeconds, "x_raw_read", [&] {
        // A fresh table for each load, so nothing from an earlier iteration is reused.
        records::ScoreTable table;
        records::ScoreFile file(f.file);
        // A load that does not return Read, or yields fewer than Capacity results, marks the run
        // as failed.
        if (file.load(table) != records::ScoreFile::LoadResult::Read ||
            table.ScoreCount() != records::ScoreTable::Capacity)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(table);
    });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes()));
}

void RawWriteAndSync(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        f.writeRawAndSync();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes()));
}

void Save(benchmark::State& state) {
    Fixture& f = fixture();
    records::ScoreFile target(f.folder.path() / "saved.dat");
    // The raw-write baseline is measured here, three times, instead of in the fixture, since each
    // run writes and syncs a full-size file.
    const double rawWriteSeconds = quorvin::bench::medianSeconds(3, [&] { f.writeRawAndSync(); });
    timeAgainst(state, f.rawReadSeconds, "x_raw_read", [&] {
        if (!target.save(f.table)) state.SkipWithError("save failed");
    });
    // x_raw_read times rawReadSeconds is the mean save in seconds, and dividing by rawWriteSeconds
    // restates it against the raw write: 2.0 × 0.25 s / 1.0 s gives 0.5.
    state.counters["x_raw_write_sync"] =
        state.counters["x_raw_read"] * f.rawReadSeconds / rawWriteSeconds;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes()));
}

// A result added after a session with the full history on disk: the file is added to in
// place and flushed, not rewritten; measured against a frame of a 60 Hz screen.
void RecordAResult(benchmark::State& state) {
    Fixture& f = fixture();
    const fs::path copy = f.folder.path() / "growing.dat";
    // The appends go to a copy, so the shared file keeps exactly the records the other benchmarks
    // expect; overwrite_existing replaces a copy left by an earlier run.
    fs::copy_file(f.file, copy, fs::copy_options::overwrite_existing);
    records::ScoreFile file(copy);
    records::ScoreTable table;
    if (file.load(table) != records::ScoreFile::LoadResult::Read) state.SkipWithError("load");
    const records::orvScoreSet result{"abc",
                                      ui::toGbk("英文(大)"),
                                      "0:1:0",
                                      ui::toGbk("57字"),
                                      "98.25%",
                                      "1",
                                      ui::toGbk("57字/分"),
                                      ui::toGbk("2026年12月11日9时3分 星期五"),
                                      ""};
    // x_frame is the mean time per result divided by a sixtieth of a second; a value below 1 means
    // a result is recorded within one frame.
    constexpr double kFrameSeconds = 1.0 / 60;
    timeAgainst(state, kFrameSeconds, "x_frame", [&] {
        table.append(result);
        // append is given the table's new count, the position of the result just added in memory.
        if (!file.append(table, table.ScoreCount())) state.SkipWithError("append failed");
    });
    fs::remove(copy);
}

void QueryAll(benchmark::State& state) {
    Fixture& f = fixture();
    // Both criteria are {0, ""}, the same filter SortColumn uses to list every row.
    const records::ScoreFilter everything({0, ""}, {0, ""});
    timeAgainst(state, f.rawReadSeconds, "x_raw_read",
                [&] { benchmark::DoNotOptimize(records::queryScores(f.table, everything)); });
}

void QueryOneUser(benchmark::State& state) {
    Fixture& f = fixture();
    // "abc" is one of the 47 names fullTable draws from, so this selects a small part of the
    // million records.
    const records::ScoreFilter oneUser({1, "abc"}, {0, ""});
    timeAgainst(state, f.rawReadSeconds, "x_raw_read",
                [&] { benchmark::DoNotOptimize(records::queryScores(f.table, oneUser)); });
}

// A column click over the whole history, as the window lists it after opening.
void SortColumn(benchmark::State& state) {
    Fixture& f = fixture();
    // The argument is one of the ScoreField values registered below: Total, Date or User.
    const auto field = static_cast<records::ScoreField>(state.range(0));
    // Listed once, outside the loop, with the same match-everything filter as QueryAll.
    const std::vector<int> listed =
        records::queryScores(f.table, records::ScoreFilter({0, ""}, {0, ""}));
    state.SetLabel(std::to_string(listed.size()) + " rows");
    double total = 0;
    for (auto _ : state) {
        // Sorting works in place, so each iteration needs a fresh unsorted copy; the copy is
        // paused out of the library's timer, and the manual clock starts only after ResumeTiming.
        state.PauseTiming();
        std::vector<int> rows = listed;
        state.ResumeTiming();
        const auto start = Clock::now();
        records::sortRows(rows, f.table, field, records::TextOrder::LatinCaseFolded, false);
        total += std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["x_raw_read"] =
        total / static_cast<double>(state.iterations()) / f.rawReadSeconds;
}

// The peak resident memory (VmHWM, in kB) a fresh process of this program reports after
// loading the file, or after loading nothing when the file is empty.
long peakKilobytesOfChild(const std::string& file) {
    // Runs this same executable, found through /proc/self/exe, with the flag and the file name in
    // single quotes; the child branch of main prints one number.
    const std::string command =
        fs::read_symlink("/proc/self/exe").string() + " " + kMeasureLoadMemory + " '" + file + "'";
    FILE* child = ::popen(command.c_str(), "r");
    if (!child) return -1;
    long kilobytes = -1;
    // A missing or unparsable number and any non-zero exit status both give -1; a child whose load
    // fails exits with 1.
    if (std::fscanf(child, "%ld", &kilobytes) != 1) kilobytes = -1;
    return ::pclose(child) == 0 ? kilobytes : -1;
}

long ownPeakKilobytes() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) break;
    std::fclose(status);
    return kilobytes;
}

void LoadPeakMemory(benchmark::State& state) {
    Fixture& f = fixture();
    long loaded = 0;
    long idle = 0;
    for (auto _ : state) {
        // Each measurement runs in a fresh process, so this process's own million-record table
        // does not count toward the peak; the empty name gives the baseline of a process that
        // loads nothing.
        loaded = peakKilobytesOfChild(f.file.string());
        idle = peakKilobytesOfChild("");
    }
    // Either child failing marks the run as an error; the counters are still filled from whatever
    // was read.
    if (loaded < 0 || idle < 0) state.SkipWithError("the measuring process failed");
    state.counters["peak_MB"] = static_cast<double>(loaded) / 1024.0;
    state.counters["idle_process_MB"] = static_cast<double>(idle) / 1024.0;
    // File size in MiB (1024 × 1024 bytes), comparable with peak_MB.
    state.counters["file_MB"] = static_cast<double>(f.bytes()) / (1024.0 * 1024.0);
}

// MinTime(2) repeats the fast benchmarks for at least two seconds; the write benchmarks are fixed
// at three iterations because each one writes and syncs a full-size file.
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(RawWriteAndSync)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->Iterations(3);
// Fixed at 50, so the copy grows by exactly 50 appends.
BENCHMARK(RecordAResult)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(QueryAll)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(QueryOneUser)->Unit(benchmark::kMillisecond)->MinTime(2);
// Each Arg registers a separate run, labelled by its field value through ArgName.
BENCHMARK(SortColumn)
    ->ArgName("field")
    ->Arg(static_cast<int>(records::ScoreField::Total))
    ->Arg(static_cast<int>(records::ScoreField::Date))
    ->Arg(static_cast<int>(records::ScoreField::User))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
// A single iteration, since each one starts two processes.
BENCHMARK(LoadPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // The child of LoadPeakMemory: load the file (if one is named) and end.
    if (argc == 3 && std::strcmp(argv[1], kMeasureLoadMemory) == 0) {
        records::ScoreTable table;
        // An empty name skips the load, which gives the idle process's peak; a failed load exits
        // with 1, so the parent records -1.
        if (argv[2][0] != '\0' &&
            records::ScoreFile(argv[2]).load(table) != records::ScoreFile::LoadResult::Read)
            return 1;
        std::printf("%ld\n", ownPeakKilobytes());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    // Uses the default console reporter, and the exit status stays 0 even when a benchmark called
    // SkipWithError.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
