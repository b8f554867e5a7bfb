/*
 * Carries the user's choices between the settings file and the live controls, using one set of
 * keys for both directions. At start the values are checked one by one and put into the windows,
 * except that the ticks, the tilt and the timer wait in afterLoad_ for the first element load.
 * That load also moves phase_ on to Writing, and until then write() does nothing, so a
 * half-restored panel cannot replace the file. A reset request moves phase_ to Forgotten, which
 * stops writing again.
 */
#include "app/SettingsController.h"

#include <QCoreApplication>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMetaType>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringList>

#include <algorithm>
#include <limits>

#include "app/Application.h"
#include "app/ElementSetChoice.h"
#include "app/SatelliteListPanel.h"
#include "app/SettingsFile.h"
#include "elements/TableFile.h"
#include "platform/FileError.h"
#include "run/TrackingSetup.h"
#include "tracking/TrackingController.h"
#include "ui/Frm3DZoom.h"
#include "ui/FrmLogo.h"
#include "ui/FrmOrbitE.h"
#include "ui/FrmParameter.h"
#include "ui/FrmStation.h"
#include "ui/FrmSatView.h"
#include "ui/FrmTLE.h"
#include "ui/FrmTLEDL.h"
#include "ui/FrmTonight.h"
#include "ui/FrmTrace.h"
#include "ui/FrmView.h"
#include "ui/PassListWindow.h"
#include "ui/MessageText.h"

namespace velmora {

namespace {

// These keys are the file format: applyAtStart reads and currentValues writes through the same
// constants, so changing the text of one makes values already saved under it read as absent.
const QString kLongitude = QStringLiteral("landmark/longitude");
const QString kLatitude = QStringLiteral("landmark/latitude");
const QString kSatellites = QStringLiteral("satellites");
const QString kSource = QStringLiteral("elements/source");
const QString kMode = QStringLiteral("run/mode");
const QString kInterval = QStringLiteral("run/interval");
const QString kStep = QStringLiteral("run/step");
const QString kTilt = QStringLiteral("view/tilt");
const QString kModel = QStringLiteral("orbit/model");

// The words the file uses for the options, in the order of their controls.
const QStringList kSourceWords = {QStringLiteral("preset"), QStringLiteral("complete"), QStringLiteral("tarnix")};
const QStringList kModeWords = {QStringLiteral("real"), QStringLiteral("simulation")};
// The position in the list is what the program uses, not the number: "30" reads as index 2, which
// picks optInterval[2] and is later handed to TimerSet.
const QStringList kIntervalWords = {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("30")};
// Index 0 stands for OrbitModel::Sgp4 and index 1 for Classic; applyAtStart and currentValues both
// rely on this order.
const QStringList kModelWords = {QStringLiteral("accurate"), QStringLiteral("simple")};

// The key contains the control's objectName, so renaming a control in the user interface cuts it
// off from its saved value.
QString keyOf(const char* group, const QObject* control) {
    return QLatin1String(group) + QLatin1Char('/') + control->objectName();
}

// Indexes start at 1, giving keys such as "satellites/1/number"; the count stands beside them
// under "satellites/size".
QString satelliteKey(int index, const char* field) {
    return kSatellites + QLatin1Char('/') + QString::number(index) + QLatin1Char('/') + QLatin1String(field);
}

// Reads the values of the file one by one; a value that is there but not
// what its control can take counts as bad and reads as absent.
class ValueReader {
public:
    // Keeps a reference to the map, not a copy, so the map has to outlive the reader.
    explicit ValueReader(const QVariantMap& values) : values_(values) {}
    bool anyBad() const { return bad_; }

    // An absent key is not an error and leaves anyBad() alone. QSettings hands back plain INI text
    // as a string, but a value with unquoted commas as a string list, which is refused here. Every
    // other reader goes through this one, so numbers and flags get the same check.
    std::optional<QString> text(const QString& key) {
        const auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        if (it->typeId() != QMetaType::QString) return markBad();
        return it->toString();
    }
    // With `whole` the text must parse as an int, so "2.0" is refused where "2" is taken. Both
    // limits are allowed values.
    std::optional<double> number(const QString& key, double min, double max, bool whole) {
        const std::optional<QString> written = text(key);
        if (!written) return std::nullopt;
        bool ok = false;
        const double value = whole ? written->toInt(&ok) : written->toDouble(&ok);
        if (!ok || !(value >= min && value <= max)) return markBad();
        return value;
    }
    // The detour through double loses nothing, since a double holds every 32-bit int exactly.
    std::optional<int> whole(const QString& key, int min, int max) {
        const std::optional<double> value = number(key, min, max, true);
        if (!value) return std::nullopt;
        return static_cast<int>(*value);
    }
    // The position in the word pair gives the answer: "false" is 0 and "true" is 1. Other
    // spellings, such as "1" or "yes", count as bad.
    std::optional<bool> flag(const QString& key) {
        const std::optional<int> index = choice(key, {QStringLiteral("false"), QStringLiteral("true")});
        if (!index) return std::nullopt;
        return *index == 1;
    }
    // The index of the word written, among `words`.
    std::optional<int> choice(const QString& key, const QStringList& words) {
        const std::optional<QString> written = text(key);
        if (!written) return std::nullopt;
        const qsizetype index = words.indexOf(*written);
        if (index < 0) return markBad();
        return static_cast<int>(index);
    }
    // A landmark field that would start a run.
    std::optional<QString> angle(const QString& key, bool longitude) {
        const std::optional<QString> written = text(key);
        if (!written) return std::nullopt;
        double lon = 0;
        double lat = 0;
        const std::string value = written->toStdString();
        // readLandmarkText judges a pair and yields something true when it finds a problem. The
        // other coordinate is filled with "0" so that the result depends on this field alone, and
        // one bad coordinate does not discard the other. The text is returned as written, not as
        // the parsed number.
        if (readLandmarkText(longitude ? value : "0", longitude ? "0" : value, lon, lat)) return markBad();
        return written;
    }
    // For values that read well as text but fail a check made outside the reader.
    void markBadValue() { bad_ = true; }

private:
    // std::nullopt_t converts to any std::optional, so readers of every result type can end with
    // `return markBad()`.
    std::nullopt_t markBad() {
        bad_ = true;
        return std::nullopt;
    }
    const QVariantMap& values_;
    bool bad_ = false;
};

// A catalogue number as the element files write it: one to five digits, or
// the five-column form of numbers past 99999 (a letter other than I and O,
// then four digits); blanks around it allowed.
bool isCatalogNumber(const QString& number) {
    // Examples: "5" and " 25544" pass, "A0001" passes as the letter form, while "A001" (a letter
    // needs all five columns), "I0001" and the empty text fail.
    const QString text = number.trimmed();
    if (text.isEmpty() || text.size() > 5) return false;
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const QChar first = text.front();
    const bool letterFirst = text.size() == 5 && first >= QLatin1Char('A') && first <= QLatin1Char('Z') &&
                             first != QLatin1Char('I') && first != QLatin1Char('O');
    if (!letterFirst && !isDigit(first)) return false;
    return std::all_of(text.begin() + 1, text.end(), isDigit);
}

// Where the window manager lets a program place its windows (not under
// Wayland, which places them itself).
bool windowsCanBePlaced() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// A place whose title bar would be on no screen (a screen since removed) is
// not used.
bool onSomeScreen(const QPoint& topLeft) {
    // Tests a point 16 to the right of and 8 below the corner, so a window whose corner lies
    // slightly off the screen still counts as visible.
    return QGuiApplication::screenAt(topLeft + QPoint(16, 8)) != nullptr;
}

// The result indexes the word lists above, so each button array must stand in the order of its
// words. With no button checked the first option is reported.
template <std::size_t N>
int checkedIndex(const std::array<QRadioButton*, N>& options) {
    for (std::size_t i = 0; i < N; ++i) {
        if (options[i]->isChecked()) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

// The tables built here hold plain pointers to controls owned elsewhere, so the application's
// windows must already exist and must stay alive as long as this object is used. applyAtStart and
// currentValues both walk the tables, so an entry added here is read and written without further
// code.
SettingsController::SettingsController(Application& app, ElementSetChoice& elementChoice) : app_(app) {
    FrmParameter& panel = app_.frmParameter();
    PassListWindow& passes = app_.passList();
    FrmTonight& tonight = app_.frmTonight();
    checkBoxes_ = {
        {keyOf("view", panel.chkRange), panel.chkRange},
        {keyOf("view", panel.chkSunshine), panel.chkSunshine},
        {keyOf("view", panel.chkView), panel.chkView},
        {keyOf("view", panel.chkSView), panel.chkSView},
        {keyOf("notices", passes.chkNotify), passes.chkNotify},
        {keyOf("tonight", tonight.chkUnknownMagnitude), tonight.chkUnknownMagnitude},
        // The orbit window's SXGA box: while ticked, every start tiles the
        // views beside the panel wherever they were left.
        {keyOf("windows", app_.frmTrace().chkMonSize), app_.frmTrace().chkMonSize},
    };
    spinBoxes_ = {
        {keyOf("notices", passes.spnNotifyMinutes), passes.spnNotifyMinutes},
        {keyOf("tonight", tonight.spnMinElevation), tonight.spnMinElevation},
        {keyOf("tonight", tonight.spnMaxMagnitude), tonight.spnMaxMagnitude},
    };
    for (QWidget* window : std::initializer_list<QWidget*>{
             &panel, &app_.frmTrace(), &app_.frm3DZoom(), &app_.frmView(), &app_.frmSatView(), &app_.frmOrbitE(),
             &app_.frmTLE(), &app_.frmTLEDL(), &app_.frmLogo(), &passes, &tonight, &app_.frmStation()}) {
        // The place goes under two further keys, "/left" and "/top", below this one, so it cannot
        // collide with the SXGA box, which shares the "windows" group.
        windows_.emplace_back(keyOf("windows", window), window);
    }

    connect(&elementChoice, &ElementSetChoice::loaded, this, &SettingsController::catalogueLoaded);
    connect(&app_.tracking(), &TrackingController::started, this, &SettingsController::write);
    connect(panel.mnuResetSettings, &QAction::triggered, this, &SettingsController::resetRequested);
}

SettingsController::~SettingsController() = default;

// modelGiven_ has to be set before applyAtStart, which uses it to decide whether the remembered
// model takes effect. After a reset phase_ still waits for the load, so the choices of this run
// are written again from then on.
void SettingsController::start(bool reset, bool modelGiven) {
    file_ = settingsFilePath();
    modelGiven_ = modelGiven;
    phase_ = Phase::WaitingForLoad;
    if (reset) {
        removeSettingsFile(file_);
        return;
    }
    const SettingsRead read = readSettingsFile(file_);
    const bool anyBad = applyAtStart(read.values);
    if (read.damaged || anyBad) {
        app_.services().messages.information(
            QCoreApplication::translate("SettingsController", "設定ファイルに読めない値があるため、その項目は初期状態で始めます。\r\n") +
            QString::fromStdString(file_.string()));
    }
}

bool SettingsController::applyAtStart(const QVariantMap& values) {
    ValueReader read(values);
    FrmParameter& panel = app_.frmParameter();
    TrackingController& tracking = app_.tracking();

    const std::optional<QString> longitude = read.angle(kLongitude, true);
    const std::optional<QString> latitude = read.angle(kLatitude, false);
    if (longitude) panel.txtLandmark[0]->setText(*longitude);
    if (latitude) panel.txtLandmark[1]->setText(*latitude);
    // Taken after the fields are filled, so each half is either the checked value from the file or
    // the text the panel already held.
    landmark_.emplace(panel.txtLandmark[0]->text(), panel.txtLandmark[1]->text());

    // A bad or missing count skips the whole list, and the upper limit bounds the loop whatever
    // the file says. A single bad entry is passed over and the rest are still read.
    if (const std::optional<int> count = read.whole(kSatellites + QStringLiteral("/size"), 0, kMaxTracked)) {
        for (int i = 1; i <= *count; ++i) {
            const std::optional<QString> number = read.text(satelliteKey(i, "number"));
            const QString name = read.text(satelliteKey(i, "name")).value_or(QString());
            // A number missing below the stated count is bad here, although an absent key normally
            // is not; a missing name is merely left empty.
            if (!number || !isCatalogNumber(*number)) {
                read.markBadValue();
                continue;
            }
            afterLoad_.ticked.push_back({*number, name});
        }
    }

    if (const std::optional<int> source = read.choice(kSource, kSourceWords)) {
        app_.frmTLE().optTLE[static_cast<std::size_t>(*source)]->setChecked(true);
    }
    if (const std::optional<int> mode = read.choice(kMode, kModeWords)) {
        panel.optMode[static_cast<std::size_t>(*mode)]->setChecked(true);
        // setChecked emits no clicked signal, so the tracking controller is told of the mode
        // directly.
        tracking.modeClicked(*mode);
    }
    // Used twice: the button is checked now, and the index is kept because the element load resets
    // the timer.
    afterLoad_.intervalIndex = read.choice(kInterval, kIntervalWords);
    if (afterLoad_.intervalIndex) {
        panel.optInterval[static_cast<std::size_t>(*afterLoad_.intervalIndex)]->setChecked(true);
    }
    const std::optional<int> step =
        read.whole(kStep, TrackingController::kSimStepMin, TrackingController::kSimStepMax);
    if (step) tracking.setSimulationStep(*step);
    afterLoad_.tilt = read.whole(kTilt, panel.scrAV->minimum(), panel.scrAV->maximum());

    if (const std::optional<int> model = read.choice(kModel, kModelWords)) {
        // Remembered even when the command line chose the model, so that currentValues can write
        // it back. With "simple" in the file and another model given for this run, the file still
        // says "simple" afterwards.
        rememberedModel_ = *model == 0 ? OrbitModel::Sgp4 : OrbitModel::Classic;
        if (!modelGiven_) tracking.setModel(*rememberedModel_);
    }

    // Spin boxes before check boxes: ticking 見える通過を通知する switches the
    // notices on with the minutes its spin box then shows.
    for (const auto& [key, box] : spinBoxes_) {
        // QAbstractSpinBox itself has no value or limits, so they are reached as properties, which
        // QSpinBox and QDoubleSpinBox both have. An int value marks the whole-number kind.
        const bool whole = box->property("value").typeId() == QMetaType::Int;
        const std::optional<double> value =
            read.number(key, box->property("minimum").toDouble(), box->property("maximum").toDouble(), whole);
        if (value) box->setProperty("value", *value);
    }
    for (const auto& [key, box] : checkBoxes_) {
        if (const std::optional<bool> ticked = read.flag(key)) box->setChecked(*ticked);
    }
    // The SXGA box ticked, the start tiles the four views beside the panel,
    // from their own first places; what they were left at does not count.
    const std::initializer_list<const QWidget*> tiledViews{&app_.frmTrace(), &app_.frmView(), &app_.frmSatView(),
                                                          &app_.frm3DZoom()};
    // Read from the box, not from the file, so the loop over checkBoxes_ has to come first.
    const bool tiled = app_.frmTrace().chkMonSize->isChecked();
    for (const auto& [key, window] : windows_) {
        // The saved places of tiled views are not even read, so a bad one among them raises no
        // message.
        if (tiled && std::find(tiledViews.begin(), tiledViews.end(), window) != tiledViews.end()) continue;
        const std::optional<int> left = read.whole(key + QStringLiteral("/left"), std::numeric_limits<int16_t>::min(),
                                                   std::numeric_limits<int16_t>::max());
        const std::optional<int> top = read.whole(key + QStringLiteral("/top"), std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max());
        // A window moves only when both coordinates are good; with one missing or bad it keeps its
        // own first place.
        if (left && top && windowsCanBePlaced() && onSomeScreen({*left, *top})) window->move(*left, *top);
    }
    return read.anyBad();
}

// Runs its body for the first load only: later loads find phase_ at Writing and leave the user's
// newer ticks and tilt alone. After a reset request phase_ is Forgotten, and nothing remembered is
// applied either.
void SettingsController::catalogueLoaded() {
    if (phase_ != Phase::WaitingForLoad) return;
    phase_ = Phase::Writing;
    FrmParameter& panel = app_.frmParameter();
    // The load has just put the tilt and the timer to their defaults.
    if (afterLoad_.tilt) panel.scrAV->setValue(*afterLoad_.tilt);
    if (afterLoad_.intervalIndex) app_.tracking().TimerSet(*afterLoad_.intervalIndex);
    tickRemembered(afterLoad_.ticked);
    afterLoad_ = {};
}

// Ticks each remembered satellite at the first entry of its catalogue number
// and names those the loaded list no longer has.
void SettingsController::tickRemembered(const std::vector<TickedSatellite>& ticked) {
    const ProgramState& state = app_.state();
    SatelliteListModel& model = app_.satelliteList().model();
    QListView& list = *app_.frmParameter().lstSatellite;
    QStringList missing;
    bool firstShown = false;
    for (const TickedSatellite& satellite : ticked) {
        const std::string number = satellite.catalogNumber.trimmed().toStdString();
        int entry = 0;
        // Catalog counts from 1, so 0 can mean "not found". The loop stops at the first match,
        // which settles duplicate numbers; blanks are trimmed on both sides before comparing.
        for (int k = 1; k <= state.CatalogCount && entry == 0; ++k) {
            if (QString::fromStdString(state.Catalog[k].catalogNumber).trimmed().toStdString() == number) entry = k;
        }
        if (entry == 0) {
            missing.append(satellite.catalogNumber.trimmed() + QLatin1Char(' ') + satellite.name);
            continue;
        }
        // Model rows count from 0, hence the shift: entry 1 is row 0.
        const QModelIndex row = model.index(entry - 1);
        model.setData(row, Qt::Checked, Qt::CheckStateRole);
        if (!firstShown) list.scrollTo(row);
        firstShown = true;
    }
    if (!missing.isEmpty()) {
        app_.services().messages.information(
            QCoreApplication::translate("SettingsController", "前回の対象衛星のうち、次の衛星は読み込んだ衛星の一覧にありません。\r\n") +
            missing.join(QStringLiteral("\r\n")));
    }
}

// Not const, because it also refreshes landmark_ when the fields hold a usable pair.
QVariantMap SettingsController::currentValues() {
    FrmParameter& panel = app_.frmParameter();
    const ProgramState& state = app_.state();
    QVariantMap values;

    const QString longitude = panel.txtLandmark[0]->text();
    const QString latitude = panel.txtLandmark[1]->text();
    double lon = 0;
    double lat = 0;
    // Both fields are judged together: if the latitude is unusable, a newly typed longitude is not
    // saved either, and the last good pair is written instead.
    if (!readLandmarkText(longitude.toStdString(), latitude.toStdString(), lon, lat)) {
        landmark_.emplace(longitude, latitude);
    }
    if (landmark_) {
        values.insert(kLongitude, landmark_->first);
        values.insert(kLatitude, landmark_->second);
    }

    const std::vector<int> entries = app_.satelliteList().trackedEntries();
    values.insert(kSatellites + QStringLiteral("/size"), static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ElementSet& set = state.Catalog[static_cast<std::size_t>(entries[i])];
        const int index = static_cast<int>(i) + 1;
        values.insert(satelliteKey(index, "number"), QString::fromStdString(set.catalogNumber));
        values.insert(satelliteKey(index, "name"), QString::fromStdString(set.name).trimmed());
    }

    values.insert(kSource, kSourceWords[checkedIndex(app_.frmTLE().optTLE)]);
    values.insert(kMode, kModeWords[checkedIndex(panel.optMode)]);
    values.insert(kInterval, kIntervalWords[checkedIndex(panel.optInterval)]);
    values.insert(kStep, app_.tracking().simulationStep());
    values.insert(kTilt, panel.scrAV->value());
    // Without a model on the command line the current one is saved. With one, the remembered model
    // is saved, or no model key at all if the file had none.
    const std::optional<OrbitModel> model = modelGiven_ ? rememberedModel_ : state.Model;
    if (model) values.insert(kModel, kModelWords[*model == OrbitModel::Sgp4 ? 0 : 1]);

    for (const auto& [key, box] : spinBoxes_) values.insert(key, box->property("value"));
    for (const auto& [key, box] : checkBoxes_) values.insert(key, box->isChecked());
    // Where windows cannot be placed, their positions are left out of the map.
    if (windowsCanBePlaced()) {
        for (const auto& [key, window] : windows_) {
            values.insert(key + QStringLiteral("/left"), window->pos().x());
            values.insert(key + QStringLiteral("/top"), window->pos().y());
        }
    }
    return values;
}

void SettingsController::write() {
    if (phase_ != Phase::Writing) return;
    try {
        writeSettingsFile(file_, currentValues());
    } catch (const FileError& e) {
        if (writeFailureShown_) return;
        // Set before the message is shown and never cleared, so later failures in the same run
        // stay silent even if a write succeeded in between.
        writeFailureShown_ = true;
        app_.services().messages.error(messageText(saveFailedMessage(file_.string(), e.number())));
    }
}

void SettingsController::resetRequested() {
    HandlerGate::Scope scope(app_.services().handlers);
    if (!scope.entered()) return;
    if (!app_.services().messages.question(
            QCoreApplication::translate("SettingsController", "設定を初期状態に戻しますか？\r\n次に起動したときから、初めて起動したときと同じ設定で始まります。"),
            QCoreApplication::translate("SettingsController", "設定を初期状態に戻す"))) {
        return;
    }
    // Set before the removal, so that the write at quit cannot bring the file back; it stays set
    // even if the removal fails.
    phase_ = Phase::Forgotten;
    // file_ is empty until start() has run, so the path is worked out afresh in that case.
    const std::filesystem::path file = file_.empty() ? settingsFilePath() : file_;
    if (!removeSettingsFile(file)) {
        app_.services().messages.error(QCoreApplication::translate("SettingsController", "次の設定ファイルを削除できませんでした。\r\n") +
                                       QString::fromStdString(file.string()));
    }
}

}  // namespace velmora
