#include "ui/FrmTonight.h"

#include <QCloseEvent>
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

namespace velmora {

namespace {

const int kColumnWidths[TonightListModel::kColumns] = {210, 56, 112, 76, 64, 86};

// The visibility rule, as the pass list words it.
const char* const kRuleNote = "太陽が地平線下6°以下の空で、日に照らされた衛星が最低仰角より上にある通過";

}  // namespace

FrmTonight::FrmTonight()
    : FormWindow(QStringLiteral("frmTonight"), QStringLiteral("今夜見える衛星"), 310, 90, 640, 440) {
    lblHeading = placed(new QLabel(this), QStringLiteral("lblHeading"), QRect(8, 8, 624, 17));
    lblHeading->setTextFormat(Qt::RichText);

    lblMinElevation = placed(new QLabel(QStringLiteral("最低仰角"), this), QStringLiteral("lblMinElevation"),
                             QRect(8, 35, 64, 17));
    spnMinElevation = placed(new QSpinBox(this), QStringLiteral("spnMinElevation"), QRect(72, 32, 60, 23));
    spnMinElevation->setRange(0, 89);
    spnMinElevation->setValue(10);
    spnMinElevation->setSuffix(QStringLiteral("°"));
    // A new elevation searches again; typing "25" is one search, not two.
    spnMinElevation->setKeyboardTracking(false);

    prgSearch = placed(new QProgressBar(this), QStringLiteral("prgSearch"), QRect(148, 33, 392, 21));
    cmdCancel = placed(new QPushButton(QStringLiteral("cancel"), this), QStringLiteral("cmdCancel"),
                       QRect(552, 31, 80, 25));

    tblTonight = placed(new QTableView(this), QStringLiteral("tblTonight"), QRect(8, 62, 624, 314));
    tblTonight->setModel(&model_);
    tblTonight->setFont(japaneseFont(9, false));
    tblTonight->horizontalHeader()->setFont(formFont());
    tblTonight->verticalHeader()->hide();
    tblTonight->verticalHeader()->setDefaultSectionSize(20);
    tblTonight->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblTonight->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblTonight->setSelectionMode(QAbstractItemView::SingleSelection);
    tblTonight->setWordWrap(false);
    for (int c = 0; c < TonightListModel::kColumns; ++c) tblTonight->setColumnWidth(c, kColumnWidths[c]);

    // Two lines' room: the count of passes on stale elements and of the sets
    // left out can outgrow one line beside the buttons.
    lblStatus = placed(new QLabel(this), QStringLiteral("lblStatus"), QRect(8, 378, 440, 32));
    lblStatus->setWordWrap(true);
    auto* note = placed(new QLabel(QString::fromUtf8(kRuleNote), this), QStringLiteral("lblNote"),
                        QRect(8, 412, 624, 17));
    note->setFont(smallFont());

    cmdCheck = placed(new QPushButton(QStringLiteral("チェック"), this), QStringLiteral("cmdCheck"),
                      QRect(460, 380, 80, 25));
    cmdClose = placed(new QPushButton(QStringLiteral("close"), this), QStringLiteral("cmdClose"),
                      QRect(552, 380, 80, 25));
    setDefaultButton(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    showRunning(false);
}

void FrmTonight::showRunning(bool running) {
    prgSearch->setVisible(running);
    cmdCancel->setVisible(running);
}

void FrmTonight::showSearching(double landmarkLon, double landmarkLat, double fromJd, int setCount) {
    heading_ = searchHeadingText(landmarkLon, landmarkLat, fromJd) + QStringLiteral("%1 時間").arg(kHours);
    lblHeading->setText(heading_.toHtmlEscaped());
    model_.setRows({});
    setCount_ = static_cast<std::size_t>(setCount);
    prgSearch->setRange(0, setCount);
    prgSearch->setValue(0);
    lblStatus->setText(QStringLiteral("%1 個の衛星を検索しています…").arg(setCount));
    showRunning(true);
}

void FrmTonight::showProgress(int setsDone) { prgSearch->setValue(setsDone); }

void FrmTonight::showFound(std::vector<TonightRow> rows, std::size_t refused,
                           const std::map<Sgp4Error, std::size_t>& unplaced) {
    showRunning(false);
    // One reason is named in the status line; several are counted together
    // there and listed one a line in its tool tip.
    QStringList skips;
    std::size_t skipped = refused;
    if (refused > 0) skips << QStringLiteral("軌道を計算できない %1 個").arg(refused);
    for (const auto& [error, sets] : unplaced) {
        skips << QString::fromStdString(sgp4ReasonText(error)) + QStringLiteral(" %1 個").arg(sets);
        skipped += sets;
    }
    const QString why = skips.size() > 1 ? QStringLiteral("軌道を計算できない %1 個").arg(skipped) : skips.join(QString());
    lblStatus->setToolTip(skips.size() > 1 ? skips.join(QLatin1Char('\n')) : QString());
    QString status;
    if (setCount_ > 0 && skipped == setCount_) {
        status = QStringLiteral("計算できる衛星がありません (") + why + QStringLiteral(")");
    } else {
        status = rows.empty() ? QStringLiteral("見える通過はありません") : QStringLiteral("見える通過 %1 件").arg(rows.size());
        if (!rows.empty()) {
            ElementAge oldest = rows.front().age;
            std::size_t stale = 0;
            for (const TonightRow& row : rows) {
                oldest = olderAge(oldest, row.age);
                if (row.age.stale) ++stale;
            }
            lblHeading->setText(heading_.toHtmlEscaped() + QStringLiteral("　") + oldestAgeHtml(oldest));
            if (stale > 0) status += QStringLiteral("、うち %1 件は軌道要素が古い").arg(stale);
        }
        if (skipped > 0) status += QStringLiteral(" (") + why + QStringLiteral("を除く)");
    }
    lblStatus->setText(status);
    model_.setRows(std::move(rows));
}

void FrmTonight::showCancelled(std::size_t setsDone, std::size_t setCount) {
    showRunning(false);
    lblStatus->setText(QStringLiteral("検索を中止しました (%1 / %2 個)").arg(setsDone).arg(setCount));
}

std::optional<int> FrmTonight::chosenListRow() const {
    const QModelIndex current = tblTonight->currentIndex();
    if (!current.isValid() || !tblTonight->selectionModel()->isRowSelected(current.row(), {})) return std::nullopt;
    return model_.row(current.row()).listRow;
}

void FrmTonight::allowTicking(bool allowed) {
    cmdCheck->setEnabled(allowed);
    cmdCheck->setToolTip(allowed ? QStringLiteral("選んだ衛星を対象衛星の一覧でチェックします")
                                 : QStringLiteral("追跡中は対象衛星を変えられません"));
}

// Enter in the elevation box sets the typed elevation, which searches
// again; it does not press close as Enter elsewhere in the window does.
void FrmTonight::keyPressEvent(QKeyEvent* event) {
    if (spnMinElevation->hasFocus() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) return;
    FormWindow::keyPressEvent(event);
}

void FrmTonight::closeEvent(QCloseEvent* event) {
    FormWindow::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

}  // namespace velmora
