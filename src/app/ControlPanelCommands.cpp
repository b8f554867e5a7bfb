/*
 * Carries out the control panel's buttons and tilt scroll bar, and the orbit window's layout box,
 * through signals connected once in the constructor. The click commands first enter the shared
 * handler gate and return without effect when it refuses them. The tilt does not use the gate: it
 * writes the shared program state directly, with a flag marking the change, and repeats the value
 * in a label.
 */
#include "app/ControlPanelCommands.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "app/Application.h"
#include "app/Constants.h"
#include "app/WindowLayout.h"
#include "platform/FileError.h"
#include "ui/FrmParameter.h"
#include "ui/FrmTrace.h"
#include "ui/MessageText.h"

namespace velmora {

// The markers are filled in order with nothing between %3 and %4, so 3, 8 and 0 give "VELMORA
// 3.80".
QString versionText() {
    return QStringLiteral("%1 %2.%3%4\r\n%5\r\n%6")
        .arg(QString::fromUtf8(kAppTitle))
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision)
        .arg(QStringLiteral("Copyright (C) 2014-2024 VELMORA Project"))
        .arg(QStringLiteral("All rights reserved."));
}

ControlPanelCommands::ControlPanelCommands(Application& app) : app_(app) {
    FrmParameter& panel = app_.frmParameter();
    connect(panel.cmdHelp, &QPushButton::clicked, this, &ControlPanelCommands::showHelp);
    connect(panel.lblSatellite, &ClickLabel::clicked, this, &ControlPanelCommands::showDocumentation);
    connect(panel.cmdVersion, &QPushButton::clicked, this, &ControlPanelCommands::showVersion);
    connect(panel.cmdQuit, &QPushButton::clicked, this, &ControlPanelCommands::quit);
    // valueChanged also fires when code moves the bar, as ElementSetChoice::load does with
    // setValue.
    connect(panel.scrAV, &QScrollBar::valueChanged, this, &ControlPanelCommands::tiltChanged);
    // clicked comes from the user and not from setChecked; the box already has its new state when
    // the slot reads it.
    connect(app_.frmTrace().chkMonSize, &QCheckBox::clicked, this, &ControlPanelCommands::layoutChanged);
}

void ControlPanelCommands::openOrReport(const QString& file) {
    HandlerGate::Scope scope(app_.services().handlers);
    if (!scope.entered()) return;
    // Any failure to open shows the file-not-found text, whatever its cause.
    if (!app_.services().launcher.openLocalFile(file)) {
        app_.services().messages.error(messageText(errorOccurredMessage(errnum::FileNotFound)));
    }
}

// Each language has its own help file, named by the translation.
void ControlPanelCommands::showHelp() {
    // With no translation installed, translate returns its source text, so the Japanese windows
    // open Velmora.txt.
    openOrReport(QCoreApplication::translate("ControlPanelCommands", "Velmora.txt"));
}

void ControlPanelCommands::showDocumentation() { openOrReport(QStringLiteral("satellite.pdf")); }

void ControlPanelCommands::showVersion() {
    HandlerGate::Scope scope(app_.services().handlers);
    if (!scope.entered()) return;
    app_.services().messages.information(versionText(), QStringLiteral("version"));
}

void ControlPanelCommands::quit() {
    HandlerGate::Scope scope(app_.services().handlers);
    if (!scope.entered()) return;
    app_.quit();
}

void ControlPanelCommands::tiltChanged(int value) {
    ProgramState& state = app_.state();
    state.TiltAngle = value;
    state.TiltChanged = 1;
    app_.frmParameter().lblAV->setText(QString::number(value));
}

void ControlPanelCommands::layoutChanged() {
    HandlerGate::Scope scope(app_.services().handlers);
    if (!scope.entered()) return;
    winpos(app_.windowHome(), app_.placedWindows(), app_.frmTrace().chkMonSize->isChecked());
}

}  // namespace velmora
