#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "program_folder.h"
#include "ui/gbk.h"

extern char** environ;

namespace quorvin::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// An entry line as the score file holds it: nine padded columns and CR LF, 362 bytes.
constexpr std::size_t kWidths[] = {100, 20, 20, 20, 20, 20, 20, 40, 100};
constexpr std::size_t kLineBytes = 362;

std::string entryLine(const std::vector<std::string>& utf8Fields) {
    std::string line;
    for (std::size_t i = 0; i < 9; ++i) {
        std::string field = ui::toGbk(utf8Fields[i]);
        field.resize(kWidths[i], ' ');
        line += field;
    }
    return line + "\r\n";
}

std::string scoreFile(int entries) {
    std::string file = "Quorvin score history\r\nuser / type / time / total / rate\r\n";
    file.reserve(file.size() + kLineBytes * static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i)
        file += entryLine({i % 3 ? "abc" : "张三", "一级简码", "0:0:30", std::to_string(i) + "字",
                           "95.00%", "1", "90字/分", "2026年12月9日13时5分 星期三", ""});
    return file;
}

// The file is the old one, or the old one followed by whole results of user abc.
::testing::AssertionResult oldOrOldPlusResults(const std::string& old, const std::string& now) {
    if (now == old) return ::testing::AssertionSuccess();
    if (now.size() < old.size() || now.compare(0, old.size(), old) != 0)
        return ::testing::AssertionFailure() << "the old file is not kept (" << now.size()
                                             << " bytes against " << old.size() << ")";
    const std::size_t added = now.size() - old.size();
    if (added % kLineBytes != 0)
        return ::testing::AssertionFailure() << added << " bytes added are no whole lines";
    for (std::size_t at = old.size(); at < now.size(); at += kLineBytes) {
        const std::string line = now.substr(at, kLineBytes);
        if (line.compare(0, 4, "abc ") != 0 || line.compare(kLineBytes - 2, 2, "\r\n") != 0 ||
            line.find(ui::toGbk("一级简码")) != 100)
            return ::testing::AssertionFailure() << "an added line is no result: " << line;
    }
    return ::testing::AssertionSuccess();
}

// A child process whose standard output the test reads line by line.
class Child {
  public:
    explicit Child(const std::vector<std::string>& argv,
                   const std::vector<std::string>& extraEnvironment = {}) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        std::vector<std::string> environment = extraEnvironment;
        for (char** e = environ; *e; ++e)
            environment.emplace_back(*e);
        std::vector<char*> env;
        for (std::string& e : environment)
            env.push_back(e.data());
        env.push_back(nullptr);
        const int error = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), env.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
        if (error != 0) throw std::runtime_error("cannot start " + argv[0]);
    }
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        ::close(out_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next line that starts with prefix; empty when the output ended or time ran out.
    std::string waitFor(const std::string& prefix, Milliseconds limit = Milliseconds(60'000)) {
        const auto deadline = Clock::now() + limit;
        for (;;) {
            for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                lines_.push_back(line);
                if (line.rfind(prefix, 0) == 0) return line;
            }
            const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now());
            pollfd p{out_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
            char chunk[4096];
            const ssize_t got = ::read(out_, chunk, sizeof chunk);
            if (got <= 0) return {};
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }
    void kill() { ::kill(pid_, SIGKILL); }
    // The exit status, or -signal.
    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::vector<std::string> lines_;
};

std::vector<std::string> driver(const TempProgramFolder& folder, int results) {
    return {QUORVIN_KILL_DRIVER, folder.path().string(), std::to_string(results)};
}

// How long each step of a run takes here, from one whole run.
std::map<std::string, Milliseconds> stepDurations(const TempProgramFolder& folder) {
    Child run(driver(folder, 1));
    std::map<std::string, Milliseconds> took;
    const auto time = [&](const char* from, const char* to) {
        const auto start = Clock::now();
        EXPECT_FALSE(run.waitFor(to).empty()) << to;
        took[from] = std::chrono::duration_cast<Milliseconds>(Clock::now() - start);
    };
    EXPECT_FALSE(run.waitFor("starting").empty());
    time("starting", "started");
    EXPECT_FALSE(run.waitFor("ending").empty());
    time("ending", "result");
    time("closing", "closed");
    EXPECT_EQ(run.wait(), 0);
    return took;
}

// After a kill the next start is like any other: it reads the whole file and shuts down, telling
// the learner at most that the last save was cut off.
// What the kills left, for the log: how often the file was the old one, how often it held new
// results, and how often the next start had something to say about a cut-off save.
struct Outcomes {
    int unchanged = 0;
    int withNewResults = 0;
    int leftovers = 0;
    int told = 0;
    void count(const TempProgramFolder& folder, const std::string& old) {
        ++(folder.read("orvScore.dat") == old ? unchanged : withNewResults);
        leftovers += fs::exists(folder / "orvScore.dat.tmp");
    }
    ~Outcomes() {
        std::printf(
            "kills: %d left the old file, %d the old one with new results; %d left a "
            "temporary file; the next start told of a cut-off save %d times\n",
            unchanged, withNewResults, leftovers, told);
    }
};

void startsNormally(const TempProgramFolder& folder, const std::string& old, Outcomes& outcomes) {
    Child run(driver(folder, 0));
    const std::string started = run.waitFor("started");
    ASSERT_FALSE(started.empty()) << "no start after the kill";
    EXPECT_EQ(run.wait(), 0);
    for (const std::string& line : run.lines()) {
        if (line.rfind("message: ", 0) != 0) continue;
        ++outcomes.told;
        EXPECT_NE(line.find("提示: 上次保存成绩时程序被中断"), std::string::npos) << line;
    }
    const std::string now = folder.read("orvScore.dat");
    EXPECT_TRUE(oldOrOldPlusResults(old, now));
    EXPECT_EQ(std::stoul(started.substr(8)), (now.size() - old.size()) / kLineBytes +
                                                 (old.size() - scoreFile(0).size()) / kLineBytes);
}

struct Phase {
    const char* name;
    const char* marker;  // the line after which the kill comes
    const char* step;    // whose duration the delay is drawn from, or none for 20 ms
    int results;
};

const Phase kPhases[] = {
    {"start-up", "starting", "starting", 1},
    {"idle", "idle", nullptr, 1},
    {"the save after a result", "ending", "ending", 2},
    {"the shutdown save", "closing", "closing", 1},
};

TEST(Kills, AKilledRunLeavesTheOldHistoryOrTheOldOnePlusWholeResults) {
    std::mt19937 random(20261211);
    Outcomes outcomes;
    int kills = 0;
    for (const int entries : {20, 50'000}) {
        TempProgramFolder folder;
        folder.copyAllDataFromBuild();
        folder.write("orvScore.dat", scoreFile(entries));
        const auto took = stepDurations(folder);
        for (int round = 0; round < 16; ++round) {
            const Phase& phase = kPhases[round % 4];
            SCOPED_TRACE(std::to_string(entries) + " entries, round " + std::to_string(round) +
                         ", killed in " + phase.name);
            const std::string old = folder.read("orvScore.dat");
            {
                Child run(driver(folder, phase.results));
                // In the save after a result: the first or the second one.
                for (int skip = phase.results == 2 ? static_cast<int>(random() % 2) : 0; skip > 0;
                     --skip)
                    ASSERT_FALSE(run.waitFor(phase.marker).empty());
                ASSERT_FALSE(run.waitFor(phase.marker).empty());
                const Milliseconds span = phase.step ? took.at(phase.step) : Milliseconds(20);
                std::this_thread::sleep_for(std::chrono::microseconds(
                    random() % (std::chrono::microseconds(span).count() + 1)));
                run.kill();
                run.wait();
                ++kills;
            }
            ASSERT_TRUE(oldOrOldPlusResults(old, folder.read("orvScore.dat")));
            outcomes.count(folder, old);
            startsNormally(folder, old, outcomes);
        }
    }
    EXPECT_EQ(kills, 32);
}

// The trainer itself, on the offscreen desktop, killed while it starts up and shows its window
// over a large history: it writes nothing into the history, and starts normally afterwards.
TEST(Kills, TheTrainerKilledAtStartUpLeavesTheHistoryAsItWas) {
    TempProgramFolder folder;
    folder.copyAllDataFromBuild();
    fs::copy_file(builtProgramFolder() / "quorvin", folder / "quorvin");
    const std::string history = scoreFile(50'000);
    folder.write("orvScore.dat", history);
    std::mt19937 random(1211);
    Outcomes outcomes;
    for (int kill = 0; kill < 8; ++kill) {
        {
            Child run({(folder / "quorvin").string()}, {"QT_QPA_PLATFORM=offscreen"});
            std::this_thread::sleep_for(Milliseconds(random() % 1500));
            run.kill();
            run.wait();
        }
        EXPECT_EQ(folder.read("orvScore.dat"), history) << "kill " << kill;
        EXPECT_FALSE(fs::exists(folder / "orvScore.dat.tmp")) << "kill " << kill;
        outcomes.count(folder, history);
        startsNormally(folder, history, outcomes);
    }
}

}  // namespace
}  // namespace quorvin::testing
