// The small window of elemsync: what it is doing, a progress bar with the
// bytes received and a cancel button. The refresh runs on a worker thread so
// the window stays responsive; when it ends, a failure is reported, then the
// program is started again either way.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <atomic>
#include <functional>
#include <thread>

#include "ElementRefresh.h"

namespace velmora::download {

class ElemsyncWindow : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        // Shows a failure and waits for the user (a message box).
        std::function<void(const QString& text)> reportFailure;
        // Starts the program again; false when it cannot be started.
        std::function<bool()> restartProgram;
    };

    ElemsyncWindow(DownloadSetting setting, Actions actions, SmallerCatalogue smaller = SmallerCatalogue::Refuse,
                   QWidget* parent = nullptr);
    ~ElemsyncWindow() override;

    // Starts the refresh; the window emits finished() when all is done.
    void start();

    QLabel* lblStep;
    QLabel* lblBytes;
    QProgressBar* prgBytes;
    QPushButton* cmdCancel;

signals:
    // ok: the files were replaced and the program started again.
    void finished(bool ok);

protected:
    // Closing the window while it works is a cancel: the window stays until
    // the work has stopped, so the program is still started again.
    void closeEvent(QCloseEvent* event) override;

private:
    void cancel();
    void showStep(RefreshStep step);
    void showBytes(quint64 received, quint64 total);
    void refreshDone();

    DownloadSetting setting_;
    Actions actions_;
    SmallerCatalogue smaller_;
    RefreshReport report_;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
    bool done_ = false;
};

// The text of the failure box: what failed, why, and that the element files
// are unchanged.
QString failureText(const RefreshReport& report);

}  // namespace velmora::download
