/*
 * Shows the refresh in a small window while a worker thread does the work. The worker does not
 * touch the widgets: its hooks and its final report are posted as queued calls, which run on the
 * window's own thread. In the other direction only the atomic cancel_ flag is used, set by the
 * button, by closing or by the destructor and read by the worker's hooks. A run ends in
 * refreshDone, which joins the thread, reports a failure, restarts the program and emits finished.
 */
#include "ElemsyncWindow.h"

#include <QCloseEvent>
#include <QLocale>
#include <QMetaObject>
#include <QVBoxLayout>

#include <chrono>
#include <utility>

#include "ui/Controls.h"

namespace velmora::download {

namespace {

QString stepText(RefreshStep step) {
    switch (step) {
        case RefreshStep::Complete: return QStringLiteral("全衛星の軌道要素(TLE)をﾀﾞｳﾝﾛｰﾄﾞしています。");
        case RefreshStep::Supplement: return QStringLiteral("6桁の衛星番号の軌道要素(OMM)をﾀﾞｳﾝﾛｰﾄﾞしています。");
        case RefreshStep::Checking: return QStringLiteral("軌道要素を検査しています。");
        case RefreshStep::Writing: return QStringLiteral("軌道要素ﾌｧｲﾙを置き換えています。");
    }
    return {};
}

QString headline(RefreshFailure failure) {
    switch (failure) {
        case RefreshFailure::NoElementFile: return QStringLiteral("軌道要素(TLE)ﾌｧｲﾙが見つかりません。");
        case RefreshFailure::Complete: return QStringLiteral("軌道要素(TLE)をﾀﾞｳﾝﾛｰﾄﾞできません。");
        case RefreshFailure::Supplement: return QStringLiteral("6桁の衛星番号の軌道要素(OMM)をﾀﾞｳﾝﾛｰﾄﾞできません。");
        case RefreshFailure::LoaderRejected: return QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞした軌道要素が読み込めません。");
        case RefreshFailure::FewerSets: return QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞした軌道要素が少なすぎます。");
        case RefreshFailure::Writing: return QStringLiteral("軌道要素ﾌｧｲﾙを置き換えられません。");
        case RefreshFailure::Cancelled: return QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞを中止しました。");
        case RefreshFailure::None: break;
    }
    return {};
}

}  // namespace

QString failureText(const RefreshReport& report) {
    QString text = headline(report.failure);
    // For a cancelled run the detail would only repeat the headline, so it is left out.
    if (report.failure != RefreshFailure::Cancelled && !report.detail.empty()) {
        text += QStringLiteral("\r\n(") + QString::fromStdString(report.detail) + QStringLiteral(")");
    }
    // Holds for every failure because refreshElementFiles leaves both element files as they were
    // unless it succeeds.
    return text + QStringLiteral("\r\n軌道要素ﾌｧｲﾙは変更していません。");
}

ElemsyncWindow::ElemsyncWindow(DownloadSetting setting, Actions actions, SmallerCatalogue smaller, QWidget* parent)
    : QWidget(parent), setting_(std::move(setting)), actions_(std::move(actions)), smaller_(smaller) {
    setObjectName(QStringLiteral("frmElemsync"));
    setWindowTitle(QStringLiteral("軌道要素のﾀﾞｳﾝﾛｰﾄﾞ"));
    setFont(formFont());
    lblStep = new QLabel(QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞの準備をしています。"), this);
    lblStep->setObjectName(QStringLiteral("lblStep"));
    prgBytes = new QProgressBar(this);
    prgBytes->setObjectName(QStringLiteral("prgBytes"));
    // A range of 0 to 0 makes Qt show a busy bar without a value, used as long as no total is
    // known.
    prgBytes->setRange(0, 0);
    prgBytes->setTextVisible(false);
    lblBytes = new QLabel(this);
    lblBytes->setObjectName(QStringLiteral("lblBytes"));
    lblBytes->setAlignment(Qt::AlignRight);
    cmdCancel = new QPushButton(QStringLiteral("cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞを中止します(軌道要素ﾌｧｲﾙは変わりません)"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblStep);
    layout->addWidget(prgBytes);
    layout->addWidget(lblBytes);
    layout->addWidget(cmdCancel, 0, Qt::AlignRight);
    setFixedWidth(420);

    connect(cmdCancel, &QPushButton::clicked, this, &ElemsyncWindow::cancel);
}

void ElemsyncWindow::cancel() {
    // Repeated clicks and close requests do nothing more after the first.
    if (done_ || cancel_) return;
    // Only asks for the stop. The worker notices at its next progress report or at the check
    // before writing, and the window stays until refreshDone has run.
    cancel_ = true;
    cmdCancel->setEnabled(false);
    lblStep->setText(QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞを中止しています。"));
}

void ElemsyncWindow::closeEvent(QCloseEvent* event) {
    // Closes at once when no worker was started or the run is over. Otherwise the close becomes a
    // cancel and is ignored, since the worker still uses this object.
    if (done_ || !worker_.joinable()) {
        event->accept();
        return;
    }
    cancel();
    event->ignore();
}

ElemsyncWindow::~ElemsyncWindow() {
    // Set before the join, so that the wait is for a worker already told to stop. The join must
    // come before the members go, as the thread's lambdas hold this.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void ElemsyncWindow::start() {
    RefreshHooks hooks;
    // Called on the worker thread, hence the queued call.
    hooks.step = [this](RefreshStep step) {
        QMetaObject::invokeMethod(this, [this, step] { showStep(step); }, Qt::QueuedConnection);
    };
    // The download library reports very often; the window hears of it at
    // most ten times a second.
    hooks.progress = [this, last = std::chrono::steady_clock::time_point()](std::uint64_t received,
                                                                            std::uint64_t total) mutable {
        const auto now = std::chrono::steady_clock::now();
        // last lives inside the mutable lambda and so carries over from one report to the next.
        // Reports that come too early are dropped, not saved up.
        if (now - last >= std::chrono::milliseconds(100)) {
            last = now;
            QMetaObject::invokeMethod(
                this, [this, received, total] { showBytes(received, total); }, Qt::QueuedConnection);
        }
        // Answered at each report, outside the time limit above, so a cancel does not wait for the
        // next display update.
        return !cancel_;
    };
    hooks.cancelled = [this] { return cancel_.load(); };
    // hooks is captured by value because start returns while the thread is still running.
    worker_ = std::thread([this, hooks] {
        const RefreshReport report = refreshElementFiles(setting_, hooks, smaller_);
        // The report is copied into the queued call, so report_ is written only on the window's
        // thread and needs no lock.
        QMetaObject::invokeMethod(
            this, [this, report] {
                report_ = report;
                refreshDone();
            },
            Qt::QueuedConnection);
    });
}

void ElemsyncWindow::showStep(RefreshStep step) {
    // A step posted before the cancel may arrive after it and must not overwrite the text about
    // stopping.
    if (!cancel_) lblStep->setText(stepText(step));
    // These steps receive no bytes, so the bar goes back to busy.
    if (step == RefreshStep::Checking || step == RefreshStep::Writing) prgBytes->setRange(0, 0);
}

void ElemsyncWindow::showBytes(quint64 received, quint64 total) {
    const QLocale locale(QLocale::Japanese, QLocale::Japan);
    // A total of 0, or one smaller than what has arrived, gives no usable share; the busy bar and
    // the plain count are shown instead.
    if (total > 0 && received <= total) {
        // The bar counts in KiB so that large files stay within its int range.
        prgBytes->setRange(0, static_cast<int>(total / 1024) + 1);
        prgBytes->setValue(static_cast<int>(received / 1024));
        lblBytes->setText(locale.toString(received) + QStringLiteral(" / ") + locale.toString(total) +
                          QStringLiteral(" ﾊﾞｲﾄ"));
    } else {
        prgBytes->setRange(0, 0);
        lblBytes->setText(locale.toString(received) + QStringLiteral(" ﾊﾞｲﾄ"));
    }
}

void ElemsyncWindow::refreshDone() {
    // The wait is short, because posting this call was the worker's last action.
    if (worker_.joinable()) worker_.join();
    // Set before the callbacks below, so a close that arrives while one of them runs is accepted
    // and not taken for a cancel.
    done_ = true;
    cmdCancel->setEnabled(false);
    if (!report_.ok()) {
        // The bar stops: nothing more is coming.
        prgBytes->setRange(0, 1);
        prgBytes->setValue(0);
        lblStep->setText(headline(report_.failure));
        if (actions_.reportFailure) actions_.reportFailure(failureText(report_));
    }
    // Runs after a failed or cancelled refresh as well, so the program comes back with its old
    // files. A missing callback counts as not restarted.
    const bool restarted = actions_.restartProgram && actions_.restartProgram();
    if (!restarted && actions_.reportFailure) {
        actions_.reportFailure(QStringLiteral("ﾌﾟﾛｸﾞﾗﾑを起動できません。"));
    }
    // True only when the files were replaced and the program was started again.
    emit finished(report_.ok() && restarted);
}

}  // namespace velmora::download
