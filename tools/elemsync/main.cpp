// elemsync: fresh element files. Started by the program's download prompt as
// "elemsync velmora" in the program's folder: a small window shows the
// download, TLE_comp.txt is replaced and TLE.txt refreshed (the old files kept
// as .bak), and the program is started again from this tool's folder, also
// after a failure, which a message box reports first.
//
// "elemsync --no-restart" does the same work without a window for scripts:
// a one-line summary on standard output and exit status 0, or the reason on
// standard error and status 1.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include <filesystem>
#include <iostream>
#include <string>

#include "ElemsyncWindow.h"

namespace velmora::download {
namespace {

enum ExitCode { kDone = 0, kFailed = 1, kUsage = 2 };

constexpr const char* kUsageText = "usage: elemsync PROGRAM | elemsync --no-restart\n";

DownloadSetting settingHere() {
    return {std::filesystem::current_path(), "elemsync", {}, secondsNow(), {}};
}

int runScripted() {
    const RefreshReport report = refreshElementFiles(settingHere());
    for (const std::string& warning : report.warnings) std::cerr << "elemsync: " << warning << "\n";
    if (!report.ok()) {
        std::cerr << "elemsync: " << report.detail << "; the element files are unchanged\n";
        return kFailed;
    }
    std::cout << summaryLine(report) << "\n";
    return kDone;
}

// The program to start again: a bare name of an executable beside this tool,
// so nothing else can be started through the argument.
QString programBesideUs(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String("..")) {
        return {};
    }
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable() ? path : QString();
}

int runWindow(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString program = programBesideUs(QString::fromLocal8Bit(argv[1]));
    if (program.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("error"),
                              QStringLiteral("起動するﾌﾟﾛｸﾞﾗﾑが見つかりません。(") + QString::fromLocal8Bit(argv[1]) +
                                  QStringLiteral(")"));
        return kUsage;
    }
    ElemsyncWindow::Actions actions;
    actions.reportFailure = [](const QString& text) {
        QMessageBox::critical(nullptr, QStringLiteral("error"), text, QMessageBox::Ok);
    };
    actions.restartProgram = [program] { return QProcess::startDetached(program, {}, QDir::currentPath()); };
    ElemsyncWindow window(settingHere(), actions);
    int exitCode = kFailed;
    QObject::connect(&window, &ElemsyncWindow::finished, &app, [&exitCode](bool ok) {
        exitCode = ok ? kDone : kFailed;
        QCoreApplication::quit();
    });
    window.show();
    window.start();
    QApplication::exec();
    return exitCode;
}

}  // namespace
}  // namespace velmora::download

int main(int argc, char* argv[]) {
    using namespace velmora::download;
    if (argc != 2) {
        std::cerr << kUsageText;
        return kUsage;
    }
    if (std::string(argv[1]) == "--no-restart") return runScripted();
    return runWindow(argc, argv);
}
