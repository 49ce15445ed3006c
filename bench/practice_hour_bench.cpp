// An hour of practice on the headless platform: sixty one-minute sessions through every typing
// type, drills, games and articles alike, each typed at four keys a second. The resident memory
// after the whole hour is set against that after the first round of types: a leak in a session's
// life (boards, hint workers, the history, sounds) shows as growth.
//
//   practice_hour_bench [--benchmark_...]
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/typing_types.h"
#include "running_program.h"
#include "ui/gbk.h"

namespace {

using namespace quorvin;

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

constexpr int kTypes = 23;
constexpr int kSessions = 60;
// Growth beyond this over the hour counts as a leak.
constexpr double kAllowedGrowthMegabytes = 5;

// One minute of type `type`: started as a learner starts it, typed, and ended by its clock.
void practiseOneMinute(testing::RunningProgram& run, int type, std::mt19937& random) {
    if (model::isFileArticle(type)) {
        const std::string text =
            type == 19 ? std::string(
                             "We the People of the United States, in Order to form a "
                             "more perfect Union.\r\n")
                       : ui::toGbk("春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。\r\n");
        run.chooseArticle(type, "hour.txt", text);
    }
    run.start(type, /*one minute*/ 1);
    const char keys[] = "abcdefghijklmnopqrstuvwxyz0123456789 ";
    for (int tick = 0; tick < 240 && run.form().sessionShown(); ++tick) {
        const char key = keys[random() % (sizeof keys - 1)];
        const char text[] = {key, 0};
        run.press(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key, ui::NoModifier, text);
        run.platform.clock().advance(250);
        run.platform.pump();
    }
    if (run.form().sessionShown()) run.escape();
    // The test platform keeps a copy of every sound and the player's every call; a real one
    // plays and forgets them.
    run.platform.recordingAudio.waves.clear();
    run.platform.recordingAudio.musicPlayer.calls.clear();
}

void PracticeHour(benchmark::State& state) {
    for (auto _ : state) {
        testing::RunningProgram run;
        std::mt19937 random(20240901);
        double afterFirstRound = 0;
        for (int session = 0; session < kSessions; ++session) {
            practiseOneMinute(run, session % kTypes, random);
            if (session + 1 == kTypes) afterFirstRound = residentMegabytes();
        }
        const double growth = residentMegabytes() - afterFirstRound;
        state.counters["results"] = run.program->scores().ScoreCount();
        state.counters["rss_after_first_round_MB"] = afterFirstRound;
        state.counters["rss_growth_MB"] = growth;
        if (growth > kAllowedGrowthMegabytes)
            state.SkipWithError("the resident memory grew by more than 5 MB in an hour");
    }
}

BENCHMARK(PracticeHour)->Unit(benchmark::kSecond)->Iterations(1);

// Prints as usual and remembers a run that found a leak, so that the exit status tells scripts.
class LeakReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            leaked_ = leaked_ || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
    bool leaked() const { return leaked_; }

  private:
    bool leaked_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    LeakReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.leaked() ? 1 : 0;
}
