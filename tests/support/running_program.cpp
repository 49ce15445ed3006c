/*
 * Starts a whole program for a test: copies the built data into a fresh folder, lets the test
 * change it, creates the Program and runs FormCreate. The helpers then drive the main form as a
 * learner does, through the key, type and article controls.
 */
#include "running_program.h"

#include <filesystem>
#include <stdexcept>

#include "ui/gbk.h"

namespace quorvin::testing {

RunningProgram::RunningProgram(const std::function<void(TempProgramFolder&)>& prepare) {
    folder.copyAllDataFromBuild();
    // Preparation runs before the Program exists, so its files are in place when start-up reads
    // them.
    if (prepare) prepare(folder);
    program = std::make_unique<app::Program>(platform, folder.path());
    if (!program->FormCreate())
        throw std::runtime_error("start-up failed in a full program folder");
    // What start-up left for the window's first moments, the idle music among it.
    platform.pump();
}

void RunningProgram::press(int key, ui::ShiftState shift, const char* text) {
    // A null text is passed as an empty view, and the key is released after it is typed.
    form().typeKey(key, shift, text ? std::string_view(text) : std::string_view());
    form().keyUp(key, shift);
}

void RunningProgram::chooseArticle(int type, const std::string& name, const std::string& text) {
    // Type 19 reads from English/; any other type reads from Chinese/.
    folder.write(std::string(type == 19 ? "English/" : "Chinese/") + name, text);
    form().RadioGroup1.choose(type);
    const std::string stem = ui::toGbk(std::filesystem::path(name).stem().string());
    const auto& items = form().ComboBox1.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Entries look like "prefix.stem", and the text after the first '.' is compared with the
        // GBK stem. "story.txt" matches "3.story"; if several entries match, the last one stays
        // chosen.
        if (items[i].substr(items[i].find('.') + 1) == stem)
            form().ComboBox1.choose(static_cast<int>(i));
    }
}

// Type and duration are chosen before Button1, which starts the session with them.
void RunningProgram::start(int type, int durationIndex) {
    form().RadioGroup1.choose(type);
    form().RadioGroup2.choose(durationIndex);
    form().Button1.click();
}

}  // namespace quorvin::testing
