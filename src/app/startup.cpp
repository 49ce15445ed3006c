// The start-up and shutdown sequences of a run, in their fixed order.
#include "app/program.h"
#include "ui/gbk.h"

namespace quorvin::app {

namespace {

// The learner cannot tell one table file from another, so every table that does not open
// says what the raw tables say; a folder refusing the temporary files needs another remedy.
const char* tableFailureMessage(data::DataFileStatus status) {
    return status == data::DataFileStatus::TempFileFailed ? "写入临时文件失败！" : "打开字库失败！";
}

}  // namespace

void Program::startReadingFiles() {
    filesRead_ = std::async(std::launch::async, [this] { return readFiles(); });
}

// Touches nothing the window's thread uses meanwhile: the libraries, tables and history are
// only read once start-up has waited for this.
const char* Program::readFiles() {
    if (!resources_.load(folders_.programFolder)) return "打开声音文件失败！";
    // An installed run writes the temporary files into the learner's data folder, made here
    // on first use; a folder that cannot be made refuses them like any other.
    if (folders_.installed()) {
        std::error_code ignored;
        std::filesystem::create_directories(folders_.dataFolder, ignored);
    }
    if (const auto status = tables_.load(folders_.tableFolders());
        status != data::DataFileStatus::Ok)
        return tableFailureMessage(status);
    scoreHistory_.read();
    return nullptr;
}

bool Program::FormCreate() {
    LineLimit = 86;
    form_.setImeMode(ui::ImeMode::Closed);

    if (!filesRead_.valid()) startReadingFiles();
    if (const char* failure = filesRead_.get()) return failStartup(failure);
    tellOfFilesLeftInTheProgramFolder();
    if (!scoreHistory_.report()) return failStartup("读取成绩文件失败！");

    SettingsKey = platform_.openSettingsStore(folders_.settingsFile());
    if (!readSettings(*SettingsKey, settings_))
        platform_.messageBox(ui::toGbk("设置文件中的用户名含有 GBK 不能表示的字符，"
                                       "这些字符显示为“?”，保存时也写作“?”。"),
                             ui::toGbk("提示"), ui::MessageIcon::Warning);
    // The run goes on with what could be read; the learner should know that changes are lost.
    if (!SettingsKey->writable())
        platform_.messageBox(
            ui::toGbk("设置文件 Quorvin.ini 无法写入，这次运行中更改的设置和用户不会保存。"),
            ui::toGbk("提示"), ui::MessageIcon::Warning);

    BaseCaption = form_.caption();
    showCurrentUser();
    users_.parse();

    GameStartLeft = form_.Label15.left();
    session_.MusicAllowed = 1;
    applySettings(form_, settings_);
    // The idle music starts as soon as the window is up: loading the media framework and
    // asking for the sound device take milliseconds that the first window does not need.
    platform_.postToUiThread([this] { sound_.PlayMusic("Test1.mp3"); });
    return true;
}

// An installed run keeps its settings and scores in the learner's own folders. Files of an
// earlier portable run left in the program folder are not read, but never passed over in
// silence: the learner may copy them over.
void Program::tellOfFilesLeftInTheProgramFolder() {
    const auto left = folders_.filesLeftInTheProgramFolder();
    if (left.empty()) return;
    std::string files;
    for (const auto& file : left)
        files += "\r" + file.string();
    platform_.messageBox(
        ui::toGbk("程序文件夹中有以前的设置或成绩文件，这次没有读入：" + files +
                  "\r\r安装的程序把设置保存在 " + folders_.settingsFile().string() +
                  "，成绩保存在 " + folders_.scoreFile().string() +
                  "。要接着使用以前的设置和成绩，请退出程序，把上面的文件复制到那里。"),
        ui::toGbk("提示"), ui::MessageIcon::Information);
}

void Program::FormClose() {
    // The run ends with its main window: no window of it stays behind.
    if (TForm2* box = aboutBox()) box->close();
    tables_.wubi.releaseRawTables();
    if (SettingsKey) {
        writeShutdownSettings(*SettingsKey, form_, settings_);
        SettingsKey.reset();
    }
    // The sounds' bytes live in WavRes.dll.
    platform_.audio().stopWave();
    resources_.unloadWavRes();
    scoreHistory_.save();
}

}  // namespace quorvin::app
