/*
 * Shows a search of the catalogue for visible passes and its outcome; the search itself runs
 * elsewhere and reports in. Each search begins with showSearching, which empties the list and
 * stores the heading and the number of sets, goes on through showProgress, and ends in either
 * showFound or showCancelled. showFound relies on the stored heading and count, so it must follow
 * the showSearching of the same search. The table displays model_ directly, and chosenListRow
 * turns its selected row back into a row of the control panel's list.
 */
#include "ui/FrmTonight.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTableView>

#include "run/RunTexts.h"
#include "ui/Controls.h"
#include "ui/ElementAgeText.h"
#include "ui/PassTexts.h"
#include "ui/MessageText.h"

namespace velmora {

namespace {

// One width per model column, in the model's order. They add up to 660 of the table's 684 pixels,
// which leaves room for a vertical scroll bar. A column added to the model without a width here
// would get 0.
const int kColumnWidths[TonightListModel::kColumns] = {210, 56, 112, 76, 64, 86, 56};

// The visibility rule, as the pass list words it.
const char* const kRuleNote = QT_TRANSLATE_NOOP("FrmTonight", "太陽が地平線下6°以下の空で、日に照らされた衛星が最低仰角より上にある通過");

}  // namespace

FrmTonight::FrmTonight()
    : FormWindow(QStringLiteral("frmTonight"), QCoreApplication::translate("FrmTonight", "今夜見える衛星"), 310, 90, 700, 440) {
    lblHeading = placed(new QLabel(this), QStringLiteral("lblHeading"), QRect(8, 8, 684, 17));
    // Rich text because showFound appends the age of the elements as HTML. Plain text put into
    // this label must therefore be escaped first.
    lblHeading->setTextFormat(Qt::RichText);

    lblMinElevation = placed(new QLabel(QCoreApplication::translate("FrmTonight", "最低仰角"), this), QStringLiteral("lblMinElevation"),
                             QRect(8, 35, 64, 17));
    spnMinElevation = placed(new QSpinBox(this), QStringLiteral("spnMinElevation"), QRect(72, 32, 60, 23));
    spnMinElevation->setRange(0, 89);
    spnMinElevation->setValue(10);
    spnMinElevation->setSuffix(QStringLiteral("°"));
    // A new elevation searches again; typing "25" is one search, not two.
    spnMinElevation->setKeyboardTracking(false);

    prgSearch = placed(new QProgressBar(this), QStringLiteral("prgSearch"), QRect(148, 33, 452, 21));
    cmdCancel = placed(new QPushButton(QStringLiteral("cancel"), this), QStringLiteral("cmdCancel"),
                       QRect(612, 31, 80, 25));

    lblMaxMagnitude = placed(new QLabel(QCoreApplication::translate("FrmTonight", "明るさ ≤"), this), QStringLiteral("lblMaxMagnitude"),
                             QRect(8, 63, 60, 17));
    spnMaxMagnitude = placed(new QDoubleSpinBox(this), QStringLiteral("spnMaxMagnitude"), QRect(72, 60, 60, 23));
    // Magnitudes run backwards, a smaller number being brighter, so the brightest limit is the
    // lower end of the range.
    spnMaxMagnitude->setRange(kBrightestLimit, kFaintestLimit);
    spnMaxMagnitude->setDecimals(1);
    spnMaxMagnitude->setSingleStep(0.5);
    spnMaxMagnitude->setValue(kDefaultMagnitudeLimit);
    spnMaxMagnitude->setKeyboardTracking(false);
    spnMaxMagnitude->setToolTip(QCoreApplication::translate("FrmTonight", "この等級より明るく見える通過だけを表示します"));
    lblMagnitudeUnit = placed(new QLabel(QCoreApplication::translate("FrmTonight", "等"), this), QStringLiteral("lblMagnitudeUnit"),
                              QRect(136, 63, 16, 17));
    chkUnknownMagnitude = placed(new QCheckBox(QCoreApplication::translate("FrmTonight", "明るさ不明の衛星も表示"), this),
                                 QStringLiteral("chkUnknownMagnitude"), QRect(160, 60, 190, 23));
    chkUnknownMagnitude->setToolTip(
        QCoreApplication::translate("FrmTonight", "標準等級が分からない衛星のうち、最も明るい場合に明るさの上限に届く通過も ? として表示します"));
    lblMagnitudeNote = placed(new QLabel(this), QStringLiteral("lblMagnitudeNote"), QRect(356, 63, 336, 17));
    lblMagnitudeNote->setFont(smallFont());

    tblTonight = placed(new QTableView(this), QStringLiteral("tblTonight"), QRect(8, 90, 684, 286));
    // The view only borrows the model, which is a member of this window.
    tblTonight->setModel(&model_);
    tblTonight->setSortingEnabled(true);
    // With sorting enabled, setting the indicator also sorts, so the list starts in ascending
    // order of this column until the user clicks another header.
    tblTonight->horizontalHeader()->setSortIndicator(TonightListModel::kVisibleFrom, Qt::AscendingOrder);
    tblTonight->setFont(japaneseFont(9, false));
    tblTonight->horizontalHeader()->setFont(formFont());
    tblTonight->verticalHeader()->hide();
    tblTonight->verticalHeader()->setDefaultSectionSize(20);
    tblTonight->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblTonight->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblTonight->setSelectionMode(QAbstractItemView::SingleSelection);
    tblTonight->setWordWrap(false);
    for (int c = 0; c < TonightListModel::kColumns; ++c) tblTonight->setColumnWidth(c, kColumnWidths[c]);

    // Two lines' room: the counts of passes on stale elements and of what
    // was left out can outgrow one line beside the buttons.
    lblStatus = placed(new QLabel(this), QStringLiteral("lblStatus"), QRect(8, 378, 500, 32));
    lblStatus->setWordWrap(true);
    auto* note = placed(new QLabel(QCoreApplication::translate("FrmTonight", kRuleNote), this), QStringLiteral("lblNote"),
                        QRect(8, 412, 684, 17));
    note->setFont(smallFont());

    cmdCheck = placed(new QPushButton(QCoreApplication::translate("FrmTonight", "チェック"), this), QStringLiteral("cmdCheck"),
                      QRect(520, 380, 80, 25));
    cmdClose = placed(new QPushButton(QStringLiteral("close"), this), QStringLiteral("cmdClose"),
                      QRect(612, 380, 80, 25));
    setDefaultButton(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Hides the progress bar and the cancel button until a search begins.
    showRunning(false);
}

void FrmTonight::showRunning(bool running) {
    prgSearch->setVisible(running);
    cmdCancel->setVisible(running);
}

// Takes the window into the searching state. The heading is kept unescaped in heading_ so that
// showFound can rebuild the label from it, and the count is kept to recognise a search in which
// every set failed.
void FrmTonight::showSearching(double landmarkLon, double landmarkLat, double fromJd, int setCount) {
    heading_ = searchHeadingText(landmarkLon, landmarkLat, fromJd) + QCoreApplication::translate("FrmTonight", "%1 時間").arg(kHours);
    lblHeading->setText(heading_.toHtmlEscaped());
    model_.setRows({});
    setCount_ = static_cast<std::size_t>(setCount);
    // With a setCount of 0 the range is 0 to 0, which Qt shows as a busy bar without a percentage.
    prgSearch->setRange(0, setCount);
    prgSearch->setValue(0);
    lblStatus->setText(QCoreApplication::translate("FrmTonight", "%1 個の衛星を検索しています…").arg(setCount));
    showRunning(true);
}

void FrmTonight::showProgress(int setsDone) { prgSearch->setValue(setsDone); }

double FrmTonight::magnitudeLimit() const { return spnMaxMagnitude->value(); }

// The box clamps the value to its range and rounds it to one decimal: 20 becomes 15. A real change
// emits valueChanged, just as typing does.
void FrmTonight::setMagnitudeLimit(double magnitude) { spnMaxMagnitude->setValue(magnitude); }

// Ends the search in three steps: it sums up the sets that could not be computed, composes the
// status line from that and the rows, then hands the rows to the model. Passes left out for
// brightness and sets left out for their orbits are counted apart, since only the sets can be
// compared with setCount_.
void FrmTonight::showFound(std::vector<TonightRow> rows, const TonightLeftOut& leftOut) {
    showRunning(false);
    // One reason a set could not be searched is named in the status line;
    // several are counted together there and listed one a line in its tool tip.
    QStringList skips;
    // For example, 2 refused sets and 3 unplaced ones with a single error give two entries in
    // skips and a total of 5. The status then names only the 5, and the tool tip has two lines.
    std::size_t skipped = leftOut.refused;
    if (leftOut.refused > 0) skips << QCoreApplication::translate("FrmTonight", "軌道を計算できない %1 個").arg(leftOut.refused);
    for (const auto& [error, sets] : leftOut.unplaced) {
        skips << messageText(sgp4ReasonText(error)) + QCoreApplication::translate("FrmTonight", " %1 個").arg(sets);
        skipped += sets;
    }
    // With one reason the join simply returns that entry; with none it gives an empty text, which
    // is not used further down because skipped is then 0.
    const QString why = skips.size() > 1 ? QCoreApplication::translate("FrmTonight", "軌道を計算できない %1 個").arg(skipped) : skips.join(QString());
    lblStatus->setToolTip(skips.size() > 1 ? skips.join(QLatin1Char('\n')) : QString());
    QString status;
    // The test for a count above 0 matters: a search of no sets has 0 skipped of 0 and would
    // otherwise be reported as a total failure.
    if (setCount_ > 0 && skipped == setCount_) {
        status = QCoreApplication::translate("FrmTonight", "計算できる衛星がありません (") + why + QStringLiteral(")");
    } else {
        status = rows.empty() ? QCoreApplication::translate("FrmTonight", "見える通過はありません") : QCoreApplication::translate("FrmTonight", "見える通過 %1 件").arg(rows.size());
        if (!rows.empty()) {
            // front() needs at least one row, hence the check around this block. Without rows the
            // heading stays as showSearching wrote it, with no age.
            ElementAge oldest = rows.front().age;
            std::size_t stale = 0;
            for (const TonightRow& row : rows) {
                oldest = olderAge(oldest, row.age);
                if (row.age.stale) ++stale;
            }
            // Built afresh from heading_, so an age is never appended twice. Only the heading is
            // escaped, as the age is already markup.
            lblHeading->setText(heading_.toHtmlEscaped() + QCoreApplication::translate("FrmTonight", "　") + oldestAgeHtml(oldest));
            if (stale > 0) status += QCoreApplication::translate("FrmTonight", "、うち %1 件は軌道要素が古い").arg(stale);
        }
        // Collects only the reasons that occurred, so the bracket is dropped when nothing was left
        // out. The limit named is the one now in the box, so the rows must have been filtered with
        // that same value.
        QStringList excluded;
        if (leftOut.fainter > 0) {
            excluded << QCoreApplication::translate("FrmTonight", "%1 等より暗い %2 件").arg(magnitudeText(magnitudeLimit())).arg(leftOut.fainter);
        }
        if (leftOut.unknown > 0) excluded << QCoreApplication::translate("FrmTonight", "明るさ不明の %1 件").arg(leftOut.unknown);
        if (skipped > 0) excluded << why;
        if (!excluded.isEmpty()) status += QCoreApplication::translate("FrmTonight", " (%1を除く)").arg(excluded.join(QCoreApplication::translate("FrmTonight", "、")));
    }
    lblStatus->setText(status);
    lblMagnitudeNote->setText(leftOut.noMagnitudeList
                                  ? QCoreApplication::translate("FrmTonight", "標準等級の表 stdmag.txt がないため、明るさはすべて不明です")
                                  : QString());
    // Comes last because the move leaves rows unusable, and its size and ages are read above.
    model_.setRows(std::move(rows));
}

// The list stays empty, as showSearching left it: passes found before the cancellation are not
// shown.
void FrmTonight::showCancelled(std::size_t setsDone, std::size_t setCount) {
    showRunning(false);
    lblStatus->setText(QCoreApplication::translate("FrmTonight", "検索を中止しました (%1 / %2 個)").arg(setsDone).arg(setCount));
}

// A table can keep a current cell after its row is deselected, so both are checked. The view's row
// number fits model_ even after sorting, because no proxy model sits between them.
std::optional<int> FrmTonight::chosenListRow() const {
    const QModelIndex current = tblTonight->currentIndex();
    if (!current.isValid() || !tblTonight->selectionModel()->isRowSelected(current.row(), {})) return std::nullopt;
    return model_.row(current.row()).listRow;
}

void FrmTonight::allowTicking(bool allowed) {
    cmdCheck->setEnabled(allowed);
    cmdCheck->setToolTip(allowed ? QCoreApplication::translate("FrmTonight", "選んだ衛星を対象衛星の一覧でチェックします")
                                 : QCoreApplication::translate("FrmTonight", "追跡中は対象衛星を変えられません"));
}

// Enter in the elevation or the brightness box sets the typed value, which
// searches again; it does not press close as Enter elsewhere in the window
// does.
void FrmTonight::keyPressEvent(QKeyEvent* event) {
    // A spin box takes over the typed value on Enter but still passes the key on to its window,
    // where it would press the default button. Returning here ends it; Key_Enter is the one on the
    // numeric keypad.
    if ((spnMinElevation->hasFocus() || spnMaxMagnitude->hasFocus()) &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        return;
    }
    FormWindow::keyPressEvent(event);
}

void FrmTonight::closeEvent(QCloseEvent* event) {
    // The base class goes first because it may refuse to close; closed() is emitted only once the
    // event is still accepted after that.
    FormWindow::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

}  // namespace velmora
