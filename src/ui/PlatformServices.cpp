/*
 * Puts message boxes, helper programs, opened files and the beep behind small classes. The
 * recording variants note each request and return a preset answer instead of acting, so callers
 * can run without a desktop. Launcher resolves a tool's name to a path first, then either starts
 * it detached or keeps its process and reports its end. HandlerGate::Scope counts the handlers
 * that are running.
 */
#include "ui/PlatformServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace velmora {

// The box blocks the caller until it is closed, but events go on being handled meanwhile, so
// timers and other handlers can still run.
void MessageService::error(const QString& text) {
    QMessageBox::critical(nullptr, QStringLiteral("error"), text, QMessageBox::Ok);
}

void MessageService::information(const QString& text, const QString& title) {
    QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}

// No is the default button, so pressing Enter without a choice gives false.
bool MessageService::question(const QString& text, const QString& title) {
    return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void RecordingMessageService::error(const QString& text) {
    messages_.push_back({Kind::Error, QStringLiteral("error"), text});
}

void RecordingMessageService::information(const QString& text, const QString& title) {
    messages_.push_back({Kind::Information, title, text});
}

bool RecordingMessageService::question(const QString& text, const QString& title) {
    messages_.push_back({Kind::Question, title, text});
    return answer;
}

namespace {

// How long (ms) a watched tool gets to end when asked to at the program's end.
constexpr int kToolEndMs = 2000;

}  // namespace

Launcher::Launcher(QString toolFolder) : toolFolder_(std::move(toolFolder)) {}

// Accepts a bare file name and looks it up in the tool folder, or beside the program if none is
// set. An empty result means the tool can't be started.
QString Launcher::toolPath(const QString& program) const {
    if (program.isEmpty() || program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\')) ||
        program == QLatin1String(".") || program == QLatin1String("..")) {
        return {};
    }
    const QString folder = toolFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : toolFolder_;
    const QFileInfo info(QDir(folder).filePath(program));
    if (!info.isFile() || !info.isExecutable()) return {};
    return info.filePath();
}

Launcher::~Launcher() {
    for (const std::unique_ptr<QProcess>& process : watched_) {
        // Waiting below can emit finished, so the handlers are cut off first; otherwise a callback
        // could run while its owner is being taken down. A tool that ignores both requests holds
        // up the end for about 4 seconds, 2 for each wait.
        process->disconnect();
        if (process->state() == QProcess::NotRunning) continue;
        process->terminate();
        if (!process->waitForFinished(kToolEndMs)) {
            process->kill();
            process->waitForFinished(kToolEndMs);
        }
    }
}

// True means that the tool was started, not that it succeeded; being detached, it can outlive this
// program.
bool Launcher::startTool(const QString& program, const QStringList& args) {
    const QString path = toolPath(program);
    // The tools read and write by bare name in our working folder.
    return !path.isEmpty() && QProcess::startDetached(path, args, QDir::currentPath());
}

// Returns once the tool has started; `ended` follows later from the event loop with the exit code,
// or -1 after a crash. If the start fails, the result is false and `ended` is not called.
bool Launcher::watchTool(const QString& program, const QStringList& args, std::function<void(int exitStatus)> ended) {
    const QString path = toolPath(program);
    if (path.isEmpty()) return false;
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(QDir::currentPath());
    // The tool finds its input at an end at once and its normal output is dropped, while its error
    // output goes to this program's own. These settings must be made before start().
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(process.get(), &QProcess::finished, process.get(),
                     [ended = std::move(ended)](int exitCode, QProcess::ExitStatus status) {
                         ended(status == QProcess::NormalExit ? exitCode : -1);
                     });
    process->start(path, args);
    if (!process->waitForStarted()) return false;
    watched_.push_back(std::move(process));
    return true;
}

bool Launcher::openLocalFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return false;
    }
    // A file URL needs the absolute path, as the given one may be relative to the working folder.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool Launcher::openUrl(const QUrl& url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool RecordingLauncher::startTool(const QString& program, const QStringList& args) {
    launches_.push_back({Kind::Tool, program, args});
    return succeed;
}

bool RecordingLauncher::watchTool(const QString& program, const QStringList& args,
                                  std::function<void(int exitStatus)> ended) {
    launches_.push_back({Kind::Tool, program, args});
    // Kept on success alone, as with the real launcher, where a failed start has no end to report.
    if (succeed) running_.push_back(std::move(ended));
    return succeed;
}

void RecordingLauncher::endWatchedTools(int exitStatus) {
    std::vector<std::function<void(int)>> ending;
    // The list is emptied before the calls because a callback may watch another tool and so add to
    // running_. That one waits for the next call.
    ending.swap(running_);
    for (const std::function<void(int)>& ended : ending) ended(exitStatus);
}

bool RecordingLauncher::openLocalFile(const QString& path) {
    launches_.push_back({Kind::LocalFile, path, {}});
    return succeed;
}

bool RecordingLauncher::openUrl(const QUrl& url) {
    launches_.push_back({Kind::Url, url.toString(), {}});
    return succeed;
}

void beep() {
    QApplication::beep();
}

// busy() is read before depth_ goes up, so a scope does not count itself. counted_ remembers
// whether this scope raised the depth, so the destructor takes back exactly that, even if the gate
// closes in between.
HandlerGate::Scope::Scope(HandlerGate& gate)
    : gate_(gate), entered_(!gate.busy()), counted_(!gate.closed_) {
    if (counted_) {
        ++gate_.depth_;
    }
}

HandlerGate::Scope::~Scope() {
    if (counted_) {
        --gate_.depth_;
    }
}

}  // namespace velmora
