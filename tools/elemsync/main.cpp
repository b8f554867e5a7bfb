// elemsync: fresh element files. Started by the program's download prompt as
// "elemsync velmora" in the program's folder: a small window shows the
// download, TLE_comp.txt is replaced and TLE.txt refreshed (the old files kept
// as .bak), and the program is started again from this tool's folder, also
// after a failure, which a message box reports first.
//
// "elemsync --no-restart" does the same work without a window for scripts:
// a one-line summary on standard output and exit status 0, or the reason on
// standard error and status 1. "--force" before either takes a download with
// far fewer sets than TLE_comp.txt has; "--help" prints the usage.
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

constexpr const char* kUsageText = "usage: elemsync [--force] PROGRAM | elemsync [--force] --no-restart | elemsync --help\n";

constexpr const char* kHelpText =
    "elemsync: fresh element files for VELMORA, run in the program's folder\n"
    "\n"
    "  elemsync [--force] PROGRAM     download in a small window, then start PROGRAM (a\n"
    "                                 program beside elemsync) again, also after a failure\n"
    "  elemsync [--force] --no-restart  the same without a window: a summary line on\n"
    "                                 standard output (exit 0) or the reason on standard\n"
    "                                 error (exit 1)\n"
    "  --force                        replace TLE_comp.txt even by a download with under\n"
    "                                 80 % of its sets (refused otherwise as cut off)\n"
    "  --help                         this text\n"
    "\n"
    "TLE_comp.txt is replaced and the sets of TLE.txt refreshed only when the whole\n"
    "download passes its checks; the old files are kept as .bak. Sources: the built-in\n"
    "ones or velmora-sources.txt in the folder. Exit status 2: bad arguments.\n";

DownloadSetting settingHere() {
    return {std::filesystem::current_path(), "elemsync", {}, secondsNow(), {}};
}

int runScripted(SmallerCatalogue smaller) {
    const RefreshReport report = refreshElementFiles(settingHere(), {}, smaller);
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

int runWindow(int argc, char* argv[], const char* programName, SmallerCatalogue smaller) {
    QApplication app(argc, argv);
    const QString program = programBesideUs(QString::fromLocal8Bit(programName));
    if (program.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("error"),
                              QStringLiteral("起動するﾌﾟﾛｸﾞﾗﾑが見つかりません。(") + QString::fromLocal8Bit(programName) +
                                  QStringLiteral(")"));
        return kUsage;
    }
    ElemsyncWindow::Actions actions;
    actions.reportFailure = [](const QString& text) {
        QMessageBox::critical(nullptr, QStringLiteral("error"), text, QMessageBox::Ok);
    };
    actions.restartProgram = [program] { return QProcess::startDetached(program, {}, QDir::currentPath()); };
    ElemsyncWindow window(settingHere(), actions, smaller);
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
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << kHelpText;
        return kDone;
    }
    const bool force = argc == 3 && std::string(argv[1]) == "--force";
    const std::string what = argc >= 2 ? argv[argc - 1] : "";
    if ((argc != 2 && !force) || (what.rfind("--", 0) == 0 && what != "--no-restart")) {
        std::cerr << kUsageText;
        return kUsage;
    }
    const SmallerCatalogue smaller = force ? SmallerCatalogue::Accept : SmallerCatalogue::Refuse;
    if (what == "--no-restart") return runScripted(smaller);
    return runWindow(argc, argv, argv[argc - 1], smaller);
}
