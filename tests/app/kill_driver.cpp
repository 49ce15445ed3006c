// The trainer on the headless platform in a given program folder, saying on stdout what it is
// about to do, so that a test can kill it at a chosen moment:
//   kill_driver FOLDER RESULTS
// starts up, then RESULTS times idles a little and practises a 30-second session (the clock is
// virtual), then shuts down. Message boxes are printed as "message: CAPTION: TEXT".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/program.h"
#include "headless_platform.h"

namespace {

using quorvin::testing::HeadlessPlatform;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void sayMessages(HeadlessPlatform& platform) {
    for (const auto& message : platform.messages)
        say("message: " + message.caption + ": " + message.text);
    platform.messages.clear();
}

void press(quorvin::model::TForm1& form, char letter) {
    const std::string text(1, letter);
    form.typeKey(letter - 'a' + 'A', quorvin::ui::NoModifier, text);
    form.keyUp(letter - 'a' + 'A', quorvin::ui::NoModifier);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 64;
    const int results = std::atoi(argv[2]);
    HeadlessPlatform platform;
    quorvin::app::Program program(platform, argv[1]);
    say("starting");
    const bool started = program.FormCreate();
    sayMessages(platform);
    if (!started) {
        say("refused");
        return 2;
    }
    say("started " + std::to_string(program.scores().ScoreCount()));
    auto& form = program.form();
    for (int i = 1; i <= results; ++i) {
        say("idle");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        form.RadioGroup1.choose(13);
        form.RadioGroup2.choose(0);
        form.Button1.click();
        for (char letter : std::string("gfdsa"))
            press(form, letter);
        say("ending " + std::to_string(i));
        platform.clock().advance(30'000);
        sayMessages(platform);
        say("result " + std::to_string(program.scores().ScoreCount()));
    }
    say("closing");
    form.close();
    sayMessages(platform);
    say("closed");
    return 0;
}
