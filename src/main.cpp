// The process entry: the Qt application, the desktop services, one run of the trainer and its
// main window.
#include <QApplication>
#include <QStandardPaths>
#include <filesystem>

#include "app/program.h"
#include "ui/qt/form_view.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_platform.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quorvin::ui::qt::useQuorvinLook(application);
    quorvin::ui::qt::QtPlatform platform;

    // What the program ships lies beside its executable; an installed program keeps the
    // learner's files in the learner's own folders.
    const auto home = [](QStandardPaths::StandardLocation location) {
        return std::filesystem::path(QStandardPaths::writableLocation(location).toStdString());
    };
    quorvin::app::Program program(
        platform, quorvin::app::chooseFolders(QCoreApplication::applicationDirPath().toStdString(),
                                              home(QStandardPaths::GenericConfigLocation),
                                              home(QStandardPaths::GenericDataLocation)));
    // The files are read while the window is built; the window shows only once start-up
    // has taken them, and not at all when it failed.
    program.startReadingFiles();
    platform.setMainForm(program.form());
    quorvin::ui::qt::FormView window(program.form(), platform);
    if (!program.FormCreate() || platform.terminated()) return 1;
    window.show();
    return application.exec();
}
