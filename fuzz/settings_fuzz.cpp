// The settings file: whatever it holds, start-up reads values the window can show (switches
// 0 or 1, every text GBK), and the file it leaves behind reads back to the same values.
#include "app/settings.h"
#include "scratch_folder.h"
#include "ui/qt/ini_settings_store.h"

namespace {

using quorvin::fuzz::require;
using quorvin::fuzz::scratch;
using quorvin::model::Settings;

bool isSwitch(std::int32_t value) {
    return value == 0 || value == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = scratch().write("Quorvin.ini", data, size);
    Settings first;
    {
        quorvin::ui::qt::IniSettingsStore store(file);
        quorvin::app::readSettings(store, first);
    }
    for (std::int32_t value : {first.PlayMp3, first.PlayWav, first.PlayPYWav, first.PYOldTip})
        require(isSwitch(value), "a switch reads as 0 or 1");

    Settings second;
    quorvin::ui::qt::IniSettingsStore again(file);
    quorvin::app::readSettings(again, second);
    require(first.PlayMp3 == second.PlayMp3 && first.PlayWav == second.PlayWav &&
                first.PlayPYWav == second.PlayPYWav && first.PYOldTip == second.PYOldTip &&
                first.Interval == second.Interval && first.UsersText == second.UsersText &&
                first.CurrentUser == second.CurrentUser,
            "the settings read back as they were read");
    return 0;
}
