#include <QCoreApplication>
#include <QApplication>
#include <QStandardPaths>
#include <QTranslator>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/Application.h"
#include "app/Language.h"
#include "app/PassListController.h"
#include "app/ProgramFolder.h"
#include "app/SettingsController.h"
#include "app/StartOptions.h"
#include "app/StartUp.h"
#include "app/StationController.h"
#include "tracking/TrackingController.h"
#include "ui/PlatformServices.h"

int main(int argc, char* argv[]) {
    // Read before Qt starts, so that --help works without a display.
    const velmora::StartOptions options = velmora::readStartOptions({argv + 1, argv + argc});
    if (options.help) {
        std::fputs(velmora::startUsageText(), stdout);
        return 0;
    }
    if (!options.problem.empty()) {
        std::fprintf(stderr, "velmora: %s\n(velmora --help lists the options)\n", options.problem.c_str());
        return 2;
    }
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    // Lets the desktop match the windows to the menu entry velmora.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    // The program ends through quit, the download prompt or a window's frame,
    // never because a message box was the last window open.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before any window is made: the windows take their texts when built.
    const std::unique_ptr<QTranslator> translation = velmora::loadTranslation(velmora::startLanguage(options.language));
    if (translation) QApplication::installTranslator(translation.get());

    velmora::MessageService messages;
    velmora::Launcher launcher;
    velmora::HandlerGate handlers;

    // Every file is read and written by bare name in the program's folder.
    const velmora::ProgramFolderChoice folder = velmora::chooseProgramFolder(
        QApplication::applicationDirPath().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    std::error_code ec;
    std::filesystem::current_path(folder.folder, ec);
    if (!folder.problem.empty() || ec) {
        const std::string reason = folder.problem.empty() ? ec.message() : folder.problem;
        messages.error(QCoreApplication::translate("main", "プログラムのフォルダを準備できません。\r\n") + QString::fromStdString(reason));
    }

    velmora::Application app({messages, launcher, handlers});
    app.settings().start(options.resetSettings, options.model.has_value());
    if (options.model) app.tracking().setModel(*options.model);
    if (options.notifyMinutes) app.passListController().switchNoticesOn(*options.notifyMinutes);
    if (options.station) app.station().steerOnTrackingStart(*options.station);
    velmora::runStartUp(app);
    return QApplication::exec();
}
