#include "ui/PlatformServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace velmora {

void MessageService::error(const QString& text) {
    QMessageBox::critical(nullptr, QStringLiteral("error"), text, QMessageBox::Ok);
}

void MessageService::information(const QString& text, const QString& title) {
    QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}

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

bool Launcher::startTool(const QString& program, const QStringList& args) {
    if (program.isEmpty() || program.contains(QLatin1Char('/')) ||
        program.contains(QLatin1Char('\\')) || program == QLatin1String(".") ||
        program == QLatin1String("..")) {
        return false;
    }
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(program);
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable()) {
        return false;
    }
    // The tools read and write by bare name in our working folder.
    return QProcess::startDetached(path, args, QDir::currentPath());
}

bool Launcher::openLocalFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool Launcher::openUrl(const QUrl& url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool RecordingLauncher::startTool(const QString& program, const QStringList& args) {
    launches_.push_back({Kind::Tool, program, args});
    return succeed;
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
