// The orbit element window at work: its columns follow every update, the
// orbit window's "orbit element" button opens it, "save" writes the table
// file from what the boxes show, and "close" unloads it.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

#include "run/ProgramState.h"
#include "ui/PlatformServices.h"

namespace velmora {

class FrmOrbitE;
class FrmTrace;
class Frm3DZoom;

class ElementTableCommands : public QObject {
    Q_OBJECT
public:
    ElementTableCommands(ProgramState& state, Services& services, FrmOrbitE& frmOrbitE,
                         FrmTrace& frmTrace, Frm3DZoom& frm3DZoom);

    // Column `slot` (1..5) from its track slot: the caption, then rows 0..24.
    // What the user typed into the column is overwritten.
    void OrbitEedit(int slot);

    void open();    // cmdOrbitE of the orbit window
    void save();    // cmfSave
    void close();   // cmdClose, and the window's frame
    // Closes the window and forgets its contents, as when the orbit window
    // closes; the next update fills it again, hidden.
    void unload();

private:
    // The value a box was last filled from and its text, so that a value
    // that stays put between updates is not formatted again.
    struct ShownCell {
        std::uint64_t valueBits = 0;
        bool known = false;
        QString text;
    };

    ProgramState& state_;
    Services& services_;
    FrmOrbitE& window_;
    FrmTrace& frmTrace_;
    Frm3DZoom& frm3DZoom_;
    std::vector<ShownCell> shown_;  // box by box, as txtItem
};

}  // namespace velmora
