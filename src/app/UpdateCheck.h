// The logo countdown and what follows it: the update check and either the
// download prompt frmTLEDL or the element-set choice frmTLE.
#pragma once

#include <QObject>

#include <cstdint>

namespace velmora {

class Application;

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(Application& app);

    // Shows the logo window and starts its countdown from the left.
    void startLogoCountdown();

    // One tick of tmrLogo: the square steps right for nine seconds, turns
    // solid light red on the ninth, and the tenth runs the check.
    void logoTick();
    // cmdYes: start the element download tool, which restarts the program
    // when it is done, and end.
    void downloadYes();
    // cmdNo (also Enter): on to the element-set choice.
    void downloadNo();

private:
    void showDownloadPrompt();
    void showElementChoice();

    Application& app_;
    int16_t LogoCountdown = 0;  // seconds of the countdown shown so far
};

}  // namespace velmora
