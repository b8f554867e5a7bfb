/*
 * Shows the coming passes as a table with a heading above and notice settings below. The
 * constructor builds the fixed parts once, with no rows. Each call of showPasses then replaces the
 * heading and all rows in two rounds: first the entries of all satellites mixed in time order,
 * then remarks in slot order for satellites whose search failed or found nothing. The position of
 * a satellite in the search list ties the rounds together, as it gives both its slot number and
 * its colour.
 */
#include "ui/PassListWindow.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "passes/PassNotices.h"
#include "run/RunTexts.h"
#include "ui/Controls.h"
#include "ui/ElementAgeText.h"
#include "ui/Palette.h"
#include "ui/PassTexts.h"

namespace velmora {

namespace {

// The order here is the order on screen; kColumnWidths and the header labels must follow it.
// kColumns has to stay last because its value, 10, is the number of columns.
enum Column {
    kSatellite, kRise, kRiseAz, kCulmination, kCulminationAz, kElevation, kSet, kSetAz, kVisible, kMagnitude, kColumns
};

// The widths add up to 874 of the table's 900 pixels, which leaves 26 for the frame and a vertical
// scroll bar.
const int kColumnWidths[kColumns] = {140, 104, 84, 64, 84, 48, 64, 84, 150, 52};

// Rows of passes that can be seen stand out in the sky view's daylight tint.
const QColor kVisibleTint(0xFF, 0xFF, 0xC0);

QString q(const std::string& text) { return QString::fromStdString(text); }

// The item has no owner until setItem hands it to the table. Vertical centring is added here, so
// callers choose the horizontal side alone.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

PassListWindow::PassListWindow()
    : FormWindow(QStringLiteral("frmPasses"), QCoreApplication::translate("PassListWindow", "今後の通過"), 205, 580, 916, 330) {
    lblHeading = placed(new QLabel(this), QStringLiteral("lblHeading"), QRect(8, 8, 900, 17));
    // The age of the elements arrives as HTML, so the label must read its text as rich text.
    lblHeading->setTextFormat(Qt::RichText);

    tblPasses = placed(new QTableWidget(0, kColumns, this), QStringLiteral("tblPasses"), QRect(8, 30, 900, 258));
    tblPasses->setHorizontalHeaderLabels({QCoreApplication::translate("PassListWindow", "衛星"), QCoreApplication::translate("PassListWindow", "出現 (JST)"), QCoreApplication::translate("PassListWindow", "方位"),
                                          QCoreApplication::translate("PassListWindow", "最大仰角"), QCoreApplication::translate("PassListWindow", "方位"), QCoreApplication::translate("PassListWindow", "仰角"),
                                          QCoreApplication::translate("PassListWindow", "消失"), QCoreApplication::translate("PassListWindow", "方位"), QCoreApplication::translate("PassListWindow", "可視"),
                                          QCoreApplication::translate("PassListWindow", "明るさ")});
    // The header item exists once the labels above are set; before that horizontalHeaderItem gives
    // null.
    tblPasses->horizontalHeaderItem(kMagnitude)->setToolTip(
        QCoreApplication::translate("PassListWindow", "見える間で最も明るいときの推定等級 (?: 標準等級が分からない衛星)"));
    tblPasses->setFont(japaneseFont(9, false));
    tblPasses->horizontalHeader()->setFont(formFont());
    tblPasses->verticalHeader()->hide();
    tblPasses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPasses->setSelectionMode(QAbstractItemView::NoSelection);
    tblPasses->setFocusPolicy(Qt::NoFocus);
    tblPasses->setWordWrap(false);
    for (int c = 0; c < kColumns; ++c) tblPasses->setColumnWidth(c, kColumnWidths[c]);
    tblPasses->verticalHeader()->setDefaultSectionSize(20);

    lblNote = placed(new QLabel(QCoreApplication::translate("PassListWindow", "可視: 衛星が日に照らされ、太陽が地平線下6°以下にある時間 (日本時間)"), this),
                     QStringLiteral("lblNote"), QRect(8, 300, 440, 17));
    lblNote->setFont(smallFont());

    chkNotify = placed(new QCheckBox(QCoreApplication::translate("PassListWindow", "見える通過を通知する"), this), QStringLiteral("chkNotify"),
                       QRect(470, 297, 170, 23));
    spnNotifyMinutes = placed(new QSpinBox(this), QStringLiteral("spnNotifyMinutes"), QRect(644, 297, 52, 23));
    // The range comes before the value because a spin box forces a new value into the range it has
    // at that moment.
    spnNotifyMinutes->setRange(PassNotices::kMinLeadMinutes, PassNotices::kMaxLeadMinutes);
    spnNotifyMinutes->setValue(PassNotices::kDefaultLeadMinutes);
    lblNotifyMinutes = placed(new QLabel(QCoreApplication::translate("PassListWindow", "分前"), this), QStringLiteral("lblNotifyMinutes"),
                              QRect(700, 300, 40, 17));

    cmdClose = placed(new QPushButton(QStringLiteral("close"), this), QStringLiteral("cmdClose"),
                      QRect(832, 296, 76, 25));
    setDefaultButton(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void PassListWindow::showPasses(const PassListHeading& heading, const std::vector<SatellitePasses>& searches) {
    // The plain part is escaped before the age is appended: escaping the whole string afterwards
    // would show the age's tags as text.
    QString headingHtml = (searchHeadingText(heading.landmarkLon, heading.landmarkLat, heading.fromJd) +
                           QCoreApplication::translate("PassListWindow", "%1 日間").arg(heading.days))
                              .toHtmlEscaped();
    if (heading.oldestAge) headingHtml += QCoreApplication::translate("PassListWindow", "　") + oldestAgeHtml(*heading.oldestAge);
    lblHeading->setText(headingHtml);
    // Removes the joined cells that addNote made for the previous list, then its rows. Column
    // widths and header labels stay, so the list can be filled again and again.
    tblPasses->clearSpans();
    tblPasses->setRowCount(0);

    // Adds a row at the end with the satellite's name and returns its number. Marker colour 0
    // belongs to the reference point, so search index 0 takes colour 1, index 1 colour 2 and so
    // on.
    auto addRow = [this, &searches](std::size_t satellite) {
        const int row = tblPasses->rowCount();
        tblPasses->insertRow(row);
        QTableWidgetItem* name = cell(q(searches[satellite].name), Qt::AlignLeft);
        name->setForeground(Palette::markerColor(static_cast<int>(satellite) + 1));
        tblPasses->setItem(row, kSatellite, name);
        return row;
    };
    // Writes a remark in place of pass data: one cell stretched from the rise column to the last,
    // 9 of the 10 columns, so that a long sentence fits.
    auto addNote = [&](std::size_t satellite, const QString& text) {
        const int row = addRow(satellite);
        tblPasses->setItem(row, kRise, cell(text, Qt::AlignLeft));
        tblPasses->setSpan(row, kRise, 1, kColumns - kRise);
    };

    // An entry without a pass stands for a satellite that stays above the horizon. Its alwaysAbove
    // is read without a check, so the search result must hold it whenever the schedule gives such
    // an entry.
    for (const ScheduleEntry& entry : timeOrdered(searches)) {
        if (!entry.pass) {
            const PassPoint& at = *searches[entry.satellite].result.alwaysAbove;
            addNote(entry.satellite, QCoreApplication::translate("PassListWindow", "常に地平線上 (%1 仰角 %2°)")
                                         .arg(compassText(at.azimuth, 16))
                                         .arg(at.elevation, 0, 'f', 1));
            continue;
        }
        const Pass& p = *entry.pass;
        const int row = addRow(entry.satellite);
        tblPasses->setItem(row, kRise, cell(jstDateTimeText(p.rise.jd)));
        tblPasses->setItem(row, kRiseAz, cell(compassText(p.rise.azimuth, 16)));
        tblPasses->setItem(row, kCulmination, cell(jstTimeText(p.culmination.jd)));
        tblPasses->setItem(row, kCulminationAz, cell(compassText(p.culmination.azimuth, 16)));
        tblPasses->setItem(row, kElevation,
                           cell(QStringLiteral("%1°").arg(p.culmination.elevation, 0, 'f', 1), Qt::AlignRight));
        tblPasses->setItem(row, kSet, cell(jstTimeText(p.set.jd)));
        tblPasses->setItem(row, kSetAz, cell(compassText(p.set.azimuth, 16)));
        if (p.visible) {
            tblPasses->setItem(row, kVisible, cell(QCoreApplication::translate("PassListWindow", "◎ %1〜%2").arg(jstTimeText(p.visible->fromJd),
                                                                               jstTimeText(p.visible->toJd))));
            // A visible pass without an estimated magnitude gets "?", which the header's tooltip
            // explains; a pass that can't be seen leaves the cell empty.
            tblPasses->setItem(row, kMagnitude, cell(p.magnitude ? magnitudeText(*p.magnitude) : QStringLiteral("?"),
                                                     Qt::AlignRight));
            // Has to follow the last setItem of the row: item() gives null for a cell that was not
            // filled, and this loop touches all ten.
            for (int c = 0; c < kColumns; ++c) tblPasses->item(row, c)->setBackground(kVisibleTint);
        } else {
            tblPasses->setItem(row, kVisible, cell(QString()));
            tblPasses->setItem(row, kMagnitude, cell(QString()));
        }
    }
    // The order of the tests matters. A failure without a time gives the general message; a
    // failure with a time says from when on nothing could be computed, and comes before the test
    // for an empty list, which would otherwise claim that the satellite does not rise. Satellites
    // with alwaysAbove are left out of that last case because the first loop deals with them.
    for (std::size_t i = 0; i < searches.size(); ++i) {
        const PassSearchResult& r = searches[i].result;
        if (searches[i].failure != Sgp4Error::None && !r.failedJd) {
            addNote(i, q(sgp4FailureMessage(static_cast<int>(i) + 1, searches[i].name, searches[i].failure)));
        } else if (r.failedJd) {
            addNote(i, QCoreApplication::translate("PassListWindow", "%1 以降は軌道を計算できません").arg(jstDateTimeText(*r.failedJd)));
        } else if (r.passes.empty() && !r.alwaysAbove) {
            addNote(i, QCoreApplication::translate("PassListWindow", "この期間に地平線上に現れません"));
        }
    }
}

}  // namespace velmora
