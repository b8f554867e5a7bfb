// The user's choices from one start to the next: read from velmora.conf at
// start and put into the windows, gathered from the windows and written when
// a tracking run starts and when the program quits, and forgotten on request.
//
// Only choices are kept, never state of a run: the landmark, the ticked
// satellites (by catalogue number, with their names), the element source,
// the run mode, interval and simulation step, the view boxes and the tilt,
// the model, the notices, the tonight window's limits and the windows'
// places. Each value read is checked on its own: a bad one leaves its
// control at the default.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariantMap>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "run/ProgramState.h"

class QAbstractSpinBox;
class QCheckBox;
class QWidget;

namespace velmora {

class Application;
class ElementSetChoice;

class SettingsController : public QObject {
    Q_OBJECT
public:
    SettingsController(Application& app, ElementSetChoice& elementChoice);
    ~SettingsController() override;

    // At start, before the start-up procedure. With `reset` (velmora
    // --reset-settings) the file is removed and every control keeps its
    // default; otherwise the file's choices go into the windows, those of
    // the control panel that an element load resets once the first load is
    // done. Bad values cost one message naming the file. `modelGiven`: the
    // command line chose this run's model, so the file keeps the model it
    // remembers.
    void start(bool reset, bool modelGiven);

    // The current choices into the file: at each tracking start and at quit,
    // from the first successful element load on (before it the panel does
    // not yet show what was remembered). A file that cannot be written costs
    // one message in the whole run.
    void write();

    // 設定を初期状態に戻す: after the user agrees, the file is removed and
    // nothing is written again until the program ends, so that the next
    // start is a first start.
    void resetRequested();

    const std::filesystem::path& file() const { return file_; }

private:
    struct TickedSatellite {
        QString catalogNumber;  // as written in the element file
        QString name;
    };
    // What an element load resets, waiting for the first successful load.
    struct AfterLoad {
        std::optional<int> tilt;
        std::optional<int> intervalIndex;
        std::vector<TickedSatellite> ticked;
    };
    enum class Phase { Idle, WaitingForLoad, Writing, Forgotten };

    // True when some value was bad.
    bool applyAtStart(const QVariantMap& values);
    void catalogueLoaded();
    void tickRemembered(const std::vector<TickedSatellite>& ticked);
    QVariantMap currentValues();

    Application& app_;
    std::filesystem::path file_;
    Phase phase_ = Phase::Idle;
    AfterLoad afterLoad_;
    // The landmark last known good; written while the fields hold text that
    // would not start a run.
    std::optional<std::pair<QString, QString>> landmark_;
    // The remembered model while the command line chose another.
    bool modelGiven_ = false;
    std::optional<OrbitModel> rememberedModel_;
    bool writeFailureShown_ = false;

    // Controls kept under "group/objectName"; one line each in the
    // constructor.
    std::vector<std::pair<QString, QCheckBox*>> checkBoxes_;
    std::vector<std::pair<QString, QAbstractSpinBox*>> spinBoxes_;
    std::vector<std::pair<QString, QWidget*>> windows_;
};

}  // namespace velmora
