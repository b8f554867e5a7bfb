// One timer update of the running program as a user has it on the screen:
// the real windows, the first five satellites of the preset element file in
// a simulation run, visibility circles on, the sky view, the view from
// satellite 1 and the orbit element window open, and the repaint of what the
// update changed. Unlike BM_FullCycle this pays the widgets' share: the
// labels and the 125 element boxes, the layout and paint events, and the
// composition of every picture into the windows' backing stores.
//
// The program is driven as a user drives it, through its controls found by
// name; the timers are fired by hand (a timer event, as the event loop sends
// it) so that each iteration is exactly one update. Run it under the
// offscreen platform (the default here) or, with QT_QPA_PLATFORM=xcb and a
// DISPLAY, against an X server to include the transfer to it.
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "app/Application.h"
#include "app/StartUp.h"
#include "run/Tick.h"
#include "tracking/TrackingController.h"
#include "ui/PlatformServices.h"

namespace velmora {
namespace {

// Context switches of all the process's threads so far: a switch to a worker
// thread and back costs more than most of an update's drawing.
long contextSwitches() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// Paint events and the pixels they cover, whichever widget gets them.
class PaintCounter : public QObject {
public:
    long paints = 0;
    long pixels = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += r.width() * r.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

QWidget& window(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name)) return *w;
    }
    std::cerr << "no window " << name << '\n';
    std::exit(1);
}

template <class Control>
Control& control(const char* windowName, const char* name) {
    auto* found = window(windowName).findChild<Control*>(QLatin1String(name));
    if (!found) {
        std::cerr << "no control " << name << " on " << windowName << '\n';
        std::exit(1);
    }
    return *found;
}

// What the timer does when it fires: one timeout.
void fire(QTimer& timer) {
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

struct ScreenRun {
    QTemporaryDir folder;
    QString previousFolder = QDir::currentPath();
    RecordingMessageService messages;
    RecordingLauncher launcher;
    HandlerGate handlers;
    std::unique_ptr<Application> app;
    QTimer* tmrTrace = nullptr;
    QTimer* tmrView = nullptr;

    ScreenRun() {
        // The program's folder as the build tree has it.
        const QDir data(QStringLiteral(VELMORA_DATA_DIR));
        for (const QString& name : data.entryList({"*.csv", "*.jpg", "*.png", "TLE.txt"}, QDir::Files)) {
            QFile::copy(data.filePath(name), folder.filePath(name));
        }
        QDir::setCurrent(folder.path());
        app = std::make_unique<Application>(Services{messages, launcher, handlers});
        // A fixed start within days of the preset elements' epochs, so that
        // every satellite stays computable however long the run.
        app->tracking().readClock = [] {
            using namespace std::chrono;
            return sys_days{year{2026} / 8 / 20} + hours{19};
        };
        runStartUp(*app);
        auto& logoTimer = control<QTimer>("frmLogo", "tmrLogo");
        for (int i = 0; i < 100 && !window("frmTLE").isVisible(); ++i) fire(logoTimer);
        messages.clear();  // the update check's, without a manifest
        control<QRadioButton>("frmTLE", "optTLE(0)").click();  // the preset file
        control<QPushButton>("frmTLE", "cmdOK").click();

        QAbstractItemModel& list = *control<QListView>("frmParameter", "lstSatellite").model();
        for (int row = 0; row < 5; ++row) list.setData(list.index(row, 0), Qt::Checked, Qt::CheckStateRole);
        control<QRadioButton>("frmParameter", "optMode(1)").click();
        for (const char* name : {"chkRange", "chkView", "chkSView"}) {
            auto& box = control<QCheckBox>("frmParameter", name);
            if (!box.isChecked()) box.click();
        }
        control<QPushButton>("frmParameter", "cmdStart").click();
        control<QRadioButton>("frmSatView", "optSat(0)").click();
        control<QPushButton>("frmTrace", "cmdOrbitE").click();

        // The timers fire only when the benchmark fires them.
        tmrTrace = &control<QTimer>("frmParameter", "tmrTrace");
        tmrView = &control<QTimer>("frmView", "tmrView");
        for (QTimer* timer : {tmrTrace, tmrView}) timer->setInterval(3'600'000);
        for (int i = 0; i < 3; ++i) update(i == 0);
    }
    ~ScreenRun() {
        app.reset();
        QDir::setCurrent(previousFolder);
    }

    // The program ended, or a message box would have stopped the user.
    bool failed() const {
        for (const auto& m : messages.messages()) std::cerr << m.text.toStdString() << '\n';
        return app->hasEnded() || !messages.messages().empty();
    }

    // One update, the sky view's redraw with it when `sky`, then the event
    // loop's turn: layout requests and the repaint of what changed. Not
    // inlined, so that a profiler can cut the run into updates
    // (valgrind --tool=callgrind --dump-before='*ScreenRun::update*').
    [[gnu::noinline]] void update(bool sky) {
        fire(*tmrTrace);
        if (sky) fire(*tmrView);
        QCoreApplication::processEvents();
    }

    // Every shown window painted whole, as after an expose.
    static void repaintWindows() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) w->repaint();
        }
    }
};

// The sky view redraws on its own timer, so it is redrawn once in
// kTicksPerSkyRedraw updates, as often as in a simulation.
// Argument whole: 0 repaints what the update changed, as the event loop does;
// 1 then also repaints every shown window whole. Argument idle_ms: the
// program idles that long before each update, as between ticks, so each
// update starts with what idling leaves of the caches (the CPU time counts
// the updates only). Counters per update: paint events, thousands of painted
// pixels and context switches (idling adds one).
void BM_ScreenCycle(benchmark::State& bench) {
    ScreenRun run;
    if (run.failed()) {
        bench.SkipWithError("the run did not start");
        return;
    }
    const bool whole = bench.range(0) == 1;
    const std::chrono::milliseconds idle(bench.range(1));
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    long updates = 0;
    const long switchesBefore = contextSwitches();
    for (auto _ : bench) {
        if (idle.count() > 0) std::this_thread::sleep_for(idle);
        run.update(++updates % kTicksPerSkyRedraw == 0);
        if (whole) ScreenRun::repaintWindows();
        if (run.failed()) {
            bench.SkipWithError("a satellite failed");
            break;
        }
    }
    const long switches = contextSwitches() - switchesBefore;
    qApp->removeEventFilter(&counter);
    bench.counters["paints"] = benchmark::Counter(static_cast<double>(counter.paints) / updates);
    bench.counters["kpx"] = benchmark::Counter(static_cast<double>(counter.pixels) / updates / 1000.0);
    bench.counters["switches"] = benchmark::Counter(static_cast<double>(switches) / updates);
}
BENCHMARK(BM_ScreenCycle)->ArgNames({"whole", "idle_ms"})->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMicrosecond);
// The simulation's pace: 100 updates take about ten seconds.
BENCHMARK(BM_ScreenCycle)
    ->ArgNames({"whole", "idle_ms"})
    ->Args({0, kSimulationTickMs})
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
