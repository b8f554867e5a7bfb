/*
 * Builds a small dialog with three exclusive radio buttons for the element source and an OK
 * button. It acts on nothing itself: the choice is the index of the checked button in optTLE.
 */
#include "ui/FrmTLE.h"

#include "ui/Controls.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace velmora {

FrmTLE::FrmTLE()
    : FormWindow(QStringLiteral("frmTLE"), QStringLiteral("VELMORA (TLE)"), 183, 159, 250, 139) {
    fraTLE = makeFrame(this, "fraTLE", QStringLiteral("TLE"), QRect(16, 16, 217, 57));
    // A row's position here becomes its index in optTLE, so reordering the rows changes what an
    // index means. Captions are shown as written; only the tips are translated.
    const struct {
        const char* caption;
        const char* tip;
        QPoint at;
    } options[3] = {
        {"preset", QT_TRANSLATE_NOOP("FrmTLE", "プリセット衛星"), {16, 16}},
        {"complete", QT_TRANSLATE_NOOP("FrmTLE", "すべての登録衛星"), {112, 16}},
        {"tarnix", QT_TRANSLATE_NOOP("FrmTLE", "TARNIXで作成した衛星"), {16, 32}},
    };
    for (int i = 0; i < 3; ++i) {
        QRadioButton* option =
            placed(new QRadioButton(QLatin1String(options[i].caption), fraTLE),
                   indexedName("optTLE", i), QRect(options[i].at, QSize(89, 17)));
        option->setToolTip(QCoreApplication::translate("FrmTLE", options[i].tip));
        optTLE[static_cast<std::size_t>(i)] = option;
    }
    // One source is chosen from the start, so OK never meets an empty choice.
    optTLE[0]->setChecked(true);

    cmdOK = placed(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOK"),
                   QRect(16, 88, 217, 33));
    setDefaultButton(cmdOK);
}

}  // namespace velmora
