#include "app/UpdateCheck.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "app/Application.h"
#include "app/ManifestNotices.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "ui/FrmLogo.h"
#include "ui/FrmTLE.h"
#include "ui/FrmTLEDL.h"
#include "ui/Palette.h"
#include "ui/MessageText.h"

namespace velmora {

namespace {

constexpr int kCountdownTicks = 10;
constexpr int kCountdownStep = 12;  // pixels the square moves per second
constexpr int kLightRed = 12;       // palette number
// netpull's exit status when it had the data but could not write the manifest.
constexpr int kManifestNotWritten = 3;
// How long (ms) a check due after the countdown waits for a handler that is open.
constexpr int kBusyRetryMs = 200;

}  // namespace

UpdateCheck::UpdateCheck(Application& app) : app_(app) {
    FrmLogo& logo = app_.frmLogo();
    connect(logo.tmrLogo, &QTimer::timeout, this, &UpdateCheck::logoTick);
    FrmTLEDL& prompt = app_.frmTLEDL();
    connect(prompt.cmdYes, &QPushButton::clicked, this, &UpdateCheck::downloadYes);
    connect(prompt.cmdNo, &QPushButton::clicked, this, &UpdateCheck::downloadNo);
}

void UpdateCheck::startManifestTool() {
    deleteFile("dim.csv");
    QPointer<UpdateCheck> self(this);
    toolRunning_ = true;
    const bool started = app_.services().launcher.watchTool(
        QStringLiteral("netpull"), {QStringLiteral("dim.csv")}, [self](int exitStatus) {
            if (self) self->manifestToolEnded(exitStatus);
        });
    if (!started) toolRunning_ = false;
}

void UpdateCheck::manifestToolEnded(int exitStatus) {
    toolRunning_ = false;
    toolExitStatus_ = exitStatus;
    if (countdownEnded_) lateCheck();
}

void UpdateCheck::lateCheck() {
    if (app_.hasEnded()) return;
    HandlerGate::Scope scope(app_.services().handlers);
    if (!scope.entered()) {
        QTimer::singleShot(kBusyRetryMs, this, &UpdateCheck::lateCheck);
        return;
    }
    runCheck();
}

void UpdateCheck::startLogoCountdown() {
    LogoCountdown = 0;
    FrmLogo& logo = app_.frmLogo();
    logo.tmrLogo->start();
    logo.show();
}

void UpdateCheck::logoTick() {
    HandlerGate::Scope scope(app_.services().handlers);
    if (!scope.entered()) return;
    FrmLogo& logo = app_.frmLogo();
    ++LogoCountdown;
    if (LogoCountdown < kCountdownTicks) {
        logo.shaCDWN->setLeft(logo.shaCDWN->left() + kCountdownStep);
        if (LogoCountdown == kCountdownTicks - 1) {
            // The last second: the outline becomes a solid light red square.
            logo.shaCDWN->setFillColor(Palette::color(kLightRed));
            logo.shaCDWN->setFilled(true);
        }
        return;
    }
    logo.tmrLogo->stop();
    logo.hide();
    countdownEnded_ = true;
    if (toolRunning_) {
        // A slow link: nothing is known yet, so nothing is reported.
        showElementChoice();
        return;
    }
    runCheck();
}

void UpdateCheck::runCheck() {
    int16_t result = 0;
    const ManifestToolEnd toolEnd =
        toolExitStatus_ == kManifestNotWritten ? ManifestToolEnd::NotWritten : ManifestToolEnd::Ended;
    verchk(2, kVersionRecordName, result, app_.services().messages, ".", toolEnd);
    if (result == verchkResult::NewerElements) {
        showDownloadPrompt();
    } else {
        showElementChoice();
    }
}

void UpdateCheck::showDownloadPrompt() {
    FrmTLEDL& prompt = app_.frmTLEDL();
    prompt.lblComment->setText(QCoreApplication::translate("UpdateCheck", "更新されたTLEﾃﾞｰﾀがあります。\r\n"
        "ﾀﾞｳﾝﾛｰﾄﾞしますか？\r\n"
        "ﾀﾞｳﾝﾛｰﾄﾞする場合は、一旦ﾌﾟﾛｸﾞﾗﾑが終了します。\r\n"
        "ﾀﾞｳﾝﾛｰﾄﾞの完了後、ﾌﾟﾛｸﾞﾗﾑが再起動されます。\r\n"
        "【注】ﾀﾞｳﾝﾛｰﾄﾞする場合は、\r\n"
        " ｢Microsoft .NET Framework 4 (Client Profile)｣\r\n"
        "の実装が必要です。"));
    prompt.show();
    prompt.cmdNo->setFocus();
}

void UpdateCheck::showElementChoice() {
    if (choiceShown_) return;
    choiceShown_ = true;
    app_.frmTLE().show();
    app_.frmTLE().activateWindow();
}

void UpdateCheck::downloadYes() {
    HandlerGate::Scope scope(app_.services().handlers);
    if (!scope.entered()) return;
    Services& services = app_.services();
    if (!services.launcher.startTool(QStringLiteral("elemsync"), {QStringLiteral("velmora")})) {
        // Nothing will restart the program, so it stays and goes on as "no".
        services.messages.error(messageText(errorOccurredMessage(errnum::FileNotFound)));
        app_.frmTLEDL().hide();
        showElementChoice();
        return;
    }
    app_.endProgram();
}

void UpdateCheck::downloadNo() {
    HandlerGate::Scope scope(app_.services().handlers);
    if (!scope.entered()) return;
    app_.frmTLEDL().hide();
    showElementChoice();
}

}  // namespace velmora
