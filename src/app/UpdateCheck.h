// The logo countdown and what follows it: the update check and either the
// download prompt frmTLEDL or the element-set choice frmTLE.
//
// The check reads the manifest that this start's download tool writes. The
// countdown gives the tool ten seconds; on a slow link it takes longer, and
// then the element-set choice comes up as usual and the check runs when the
// tool has ended, with the same messages and the same download prompt.
#pragma once

#include <QObject>

#include <cstdint>

namespace velmora {

class Application;

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(Application& app);

    // Removes a manifest an earlier start left, which must not answer for
    // this one, and starts the download tool that writes this start's.
    void startManifestTool();

    // Shows the logo window and starts its countdown from the left.
    void startLogoCountdown();

    // One tick of tmrLogo: the square steps right for nine seconds, turns
    // solid light red on the ninth, and the tenth runs the check, or leaves
    // it to the download tool's end while the tool still runs.
    void logoTick();
    // cmdYes: start the element download tool, which restarts the program
    // when it is done, and end.
    void downloadYes();
    // cmdNo (also Enter): on to the element-set choice.
    void downloadNo();

private:
    void manifestToolEnded(int exitStatus);
    // The check once the tool has ended after the countdown, when no other
    // handler (or its message box) is open.
    void lateCheck();
    // verchk, then the download prompt or the element-set choice.
    void runCheck();
    void showDownloadPrompt();
    // The element-set choice, unless it has already come up.
    void showElementChoice();

    Application& app_;
    int16_t LogoCountdown = 0;  // seconds of the countdown shown so far
    bool toolRunning_ = false;
    int toolExitStatus_ = 0;
    bool countdownEnded_ = false;
    bool choiceShown_ = false;
};

}  // namespace velmora
