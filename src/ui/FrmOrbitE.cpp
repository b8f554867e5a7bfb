/*
 * Builds the window with the orbit element table and restores its starting contents. The
 * constructor makes the row captions, then each column's caption with its boxes, then gives the
 * boxes one shared style and adds the time line and the buttons. It ends with resetContents(),
 * which needs those widgets to exist and can be called again later to wipe the values without
 * rebuilding the window.
 */
#include "ui/FrmOrbitE.h"

#include "ui/CachedPanelStyle.h"
#include "ui/Palette.h"

#include <QCoreApplication>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

namespace {

// Rows are 16 pixels apart in two blocks: row 1 lies at 48, and the first state row starts afresh
// at 264, whatever the number of element rows above it.
int rowTop(int row) {
    return row < kFirstStateRow ? 32 + 16 * row : 264 + 16 * (row - kFirstStateRow);
}

}  // namespace

FrmOrbitE::FrmOrbitE()
    : FormWindow(QStringLiteral("frmOrbitE"), QStringLiteral("VELMORA (orbit element)"), 260, 170,
                 577, 497) {
    const QColor elementText(0x00, 0x00, 0xFF);
    const QColor stateText(0xFF, 0x00, 0x00);
    const QColor elementTint(0x80, 0xFF, 0xFF);
    const QColor stateTint(0xFF, 0xC0, 0xC0);

    for (int r = 0; r < kRows; ++r) {
        const bool state = r >= kFirstStateRow;
        // Odd rows are tinted. The box loop below repeats this test and the choice of tint, so
        // both must change together for a stripe to run across the whole row.
        const bool tinted = r % 2 == 1;
        const char* text = kTableRowCaptions[static_cast<std::size_t>(r)];
        QLabel* caption = placed(new QLabel(QCoreApplication::translate("OrbitElementRows", text), this),
                                 indexedName("lblRitem", r), QRect(16, rowTop(r), 113, 17));
        caption->setFont(smallFont());
        if (tinted) {
            setBackgroundColor(caption, state ? stateTint : elementTint);
        }
        lblRitem[static_cast<std::size_t>(r)] = caption;
    }

    for (int c = 0; c < kColumns; ++c) {
        // Columns start at 136, 224, 312, 400 and 488; the last ends at 561, which leaves 16 of
        // the window's 577 pixels as a margin.
        const int left = 136 + 88 * c;
        QLabel* caption = placed(new QLabel(this), indexedName("lblCitem", c), QRect(left, 16, 73, 17));
        caption->setFont(smallFont());
        setTextColor(caption, Palette::markerColor(c + 1));
        skipTextShaping(caption);
        lblCitem[static_cast<std::size_t>(c)] = caption;

        for (int r = 0; r < kRows; ++r) {
            // Column by column: row 3 of column 2 is box 25 * 2 + 3 = 53, in the object name as
            // well as in txtItem.
            const int number = kRows * c + r;
            const bool state = r >= kFirstStateRow;
            QLineEdit* box = placed(new QLineEdit(this), indexedName("txtItem", number),
                                    QRect(left, rowTop(r), 73, 18));
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setTextColor(box, state ? stateText : elementText);
            if (r % 2 == 1) {
                setBackgroundColor(box, state ? stateTint : elementTint);
            }
            txtItem[static_cast<std::size_t>(number)] = box;
        }
    }

    // A child made after the boxes, so it outlives them when the window goes.
    auto* boxStyle = new CachedPanelStyle(QApplication::style()->name());
    // QWidget::setStyle() does not take ownership, so the window has to own the style. It is built
    // from the style's name because a proxy handed the application's own style object would take
    // that object over.
    boxStyle->setParent(this);
    for (QLineEdit* box : txtItem) {
        box->setStyle(boxStyle);
        skipTextShaping(box);
    }

    lblDT[0] = placed(new QLabel(QCoreApplication::translate("FrmOrbitE", "現在日時"), this), indexedName("lblDT", 0),
                      QRect(16, 456, 113, 17));
    lblDT[0]->setFont(smallFont());
    setTextColor(lblDT[0], QColor(0x40, 0x40, 0x40));
    lblDT[1] = placed(new QLabel(this), indexedName("lblDT", 1), QRect(136, 456, 161, 17));
    skipTextShaping(lblDT[1]);

    cmfSave = placed(new QPushButton(QStringLiteral("save"), this), QStringLiteral("cmfSave"),
                     QRect(400, 456, 73, 25));
    cmdClose = placed(new QPushButton(QStringLiteral("close"), this), QStringLiteral("cmdClose"),
                      QRect(488, 456, 73, 25));
    setDefaultButton(cmdClose);
    // Has to come last: it writes to the column captions, the boxes and lblDT[1], which have no
    // text until then.
    resetContents();
}

// Touches only texts and visibility; colours, tints and row captions stay as the constructor set
// them. Showing a child of a hidden window does not bring up the window itself.
void FrmOrbitE::resetContents() {
    for (int c = 0; c < kColumns; ++c) {
        QLabel* caption = lblCitem[static_cast<std::size_t>(c)];
        caption->setText(QCoreApplication::translate("FrmOrbitE", "衛星%1").arg(c + 1));
        caption->setVisible(true);
        for (int r = 0; r < kRows; ++r) {
            QLineEdit* box = txtItem[static_cast<std::size_t>(kRows * c + r)];
            box->clear();
            box->setVisible(true);
        }
    }
    lblDT[1]->setText(QStringLiteral("yyyy/mm/dd hh:mm:ss"));
}

}  // namespace velmora
