/*
 * Fills the element window's columns from the tracked slots and serves its open, save and close
 * buttons. Filling goes through a cache of one value and text per box, while saving reads the
 * boxes themselves, so typed edits reach the file. Open, save and close first enter the handler
 * gate and do nothing when it refuses them. Filling and unloading do not enter it, since open and
 * close call them while already holding it.
 */
#include "elements/ElementTableCommands.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <bit>

#include "elements/ElementTable.h"
#include "elements/TableFile.h"
#include "platform/FileError.h"
#include "ui/Frm3DZoom.h"
#include "ui/FrmOrbitE.h"
#include "ui/FrmTrace.h"
#include "ui/MessageText.h"

namespace velmora {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// The box of row r in column c (0..4).
QLineEdit& itemBox(FrmOrbitE& window, int column, int row) {
    // Boxes lie column after column: with 25 rows, row 3 of column 2 is box 53. OrbitEedit finds
    // its cache cell by the same formula, so the two must change together.
    return *window.txtItem[static_cast<std::size_t>(FrmOrbitE::kRows * column + row)];
}

}  // namespace

ElementTableCommands::ElementTableCommands(ProgramState& state, Services& services,
                                           FrmOrbitE& frmOrbitE, FrmTrace& frmTrace,
                                           Frm3DZoom& frm3DZoom)
    : state_(state),
      services_(services),
      window_(frmOrbitE),
      frmTrace_(frmTrace),
      frm3DZoom_(frm3DZoom),
      shown_(frmOrbitE.txtItem.size()) {
    connect(frmTrace.cmdOrbitE, &QPushButton::clicked, this, &ElementTableCommands::open);
    connect(frmOrbitE.cmfSave, &QPushButton::clicked, this, &ElementTableCommands::save);
    connect(frmOrbitE.cmdClose, &QPushButton::clicked, this, &ElementTableCommands::close);
    // The frame's close button does what "close" does.
    frmOrbitE.onFrameClose = [this] { close(); };
}

// The slot counts from 1 and the column from 0. The caller keeps the slot within 1..5, as both
// indexes follow directly from it.
void ElementTableCommands::OrbitEedit(int slot) {
    const TrackedBody& body = state_.TrackSlot[slot];
    const int column = slot - 1;
    window_.lblCitem[static_cast<std::size_t>(column)]->setText(q(columnCaption(body.name)));
    for (int r = 0; r < FrmOrbitE::kRows; ++r) {
        // Bits, not ==: 0 and -0 are written differently.
        const double value = cellValue(body, r);
        const auto bits = std::bit_cast<std::uint64_t>(value);
        ShownCell& cell = shown_[static_cast<std::size_t>(FrmOrbitE::kRows * column + r)];
        // The known flag covers the first fill: a new cell's bits are 0, the same as those of the
        // value 0.0, and without the flag that value would leave the box empty.
        if (!cell.known || cell.valueBits != bits) {
            cell.text = q(cellText(value, r));
            cell.valueBits = bits;
            cell.known = true;
        }
        // An edited box differs and is overwritten; an unchanged one (the
        // elements stay put between updates) is left alone, sparing the box's
        // new text layout and undo history.
        QLineEdit& box = itemBox(window_, column, r);
        if (box.text() != cell.text) box.setText(cell.text);
    }
}

void ElementTableCommands::open() {
    HandlerGate::Scope scope(services_.handlers);
    if (!scope.entered()) return;
    const QString now = q(currentTimeText(state_));
    frmTrace_.lblDT[1]->setText(now);
    window_.lblDT[1]->setText(now);
    for (int s = 1; s <= FrmOrbitE::kColumns; ++s) {
        // Opening fills the tracked columns again even if the window is already up, so texts typed
        // there and not saved are lost.
        if (s <= state_.TrackedCount) {
            OrbitEedit(s);
            continue;
        }
        // Hidden until the window is next created: this command never shows
        // a column again.
        const int column = s - 1;
        window_.lblCitem[static_cast<std::size_t>(column)]->hide();
        for (int r = 0; r < FrmOrbitE::kRows; ++r) itemBox(window_, column, r).hide();
    }
    window_.show();
    window_.activateWindow();
}

void ElementTableCommands::save() {
    HandlerGate::Scope scope(services_.handlers);
    if (!scope.entered()) return;
    // The boxes' texts, as the user sees them (and may have edited them).
    TableTexts table;
    // Taken from the state now, not from the label that open filled. The file name below uses the
    // same state, so the two agree on the time.
    table.timeText = currentTimeText(state_);
    // Only tracked columns are saved. With none tracked, the file is still written, with its time,
    // header and row captions.
    for (int s = 1; s <= state_.TrackedCount; ++s) {
        const int column = s - 1;
        table.captions.push_back(window_.lblCitem[static_cast<std::size_t>(column)]->text().toStdString());
        ColumnTexts texts;
        for (int r = 0; r < FrmOrbitE::kRows; ++r) {
            texts[static_cast<std::size_t>(r)] = itemBox(window_, column, r).text().toStdString();
        }
        table.columns.push_back(texts);
    }
    const std::string name = tableFileName(state_);
    try {
        writeTableFile(name, table);
    } catch (const FileError& e) {
        // The file is written under a bare name, so the message resolves it against the current
        // folder to show the user where the save was tried.
        const QString path = QDir::current().absoluteFilePath(q(name));
        services_.messages.error(messageText(saveFailedMessage(path.toStdString(), e.number())));
    }
}

void ElementTableCommands::close() {
    HandlerGate::Scope scope(services_.handlers);
    if (!scope.entered()) return;
    unload();
    if (frm3DZoom_.isVisible()) frm3DZoom_.activateWindow();
}

// The cache is kept: its texts depend on value and row alone, and OrbitEedit compares them with
// what the boxes hold, so emptied boxes are filled again even when no value has changed.
void ElementTableCommands::unload() {
    window_.close();
    window_.resetContents();
}

}  // namespace velmora
