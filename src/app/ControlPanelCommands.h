// The control panel's small commands: help, the documentation, version,
// quit and the tilt scroll bar; and the layout check box of the orbit window.
#pragma once

#include <QObject>
#include <QString>

namespace velmora {

class Application;

// The version box's text: the title with the version, then the rights notice.
QString versionText();

class ControlPanelCommands : public QObject {
    Q_OBJECT
public:
    explicit ControlPanelCommands(Application& app);

    void showHelp();           // cmdHelp
    void showDocumentation();  // lblSatellite
    void showVersion();        // cmdVersion
    void quit();               // cmdQuit
    void tiltChanged(int value);  // scrAV
    void layoutChanged();      // chkMonSize

private:
    void openOrReport(const QString& file);

    Application& app_;
};

}  // namespace velmora
