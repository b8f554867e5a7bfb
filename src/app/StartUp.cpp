#include "app/StartUp.h"

#include <QCheckBox>

#include "app/Application.h"
#include "app/BodyTable.h"
#include "app/UpdateCheck.h"
#include "app/WindowLayout.h"
#include "catalog/StandardMagnitudes.h"
#include "ui/FrmTrace.h"
#include "ui/MessageText.h"

namespace velmora {

void runStartUp(Application& app) {
    ProgramState& state = app.state();
    Services& services = app.services();

    // The manifest tool runs beside the logo countdown. If it cannot start,
    // the update check reports the missing manifest; nothing is shown here.
    app.updateCheck().startManifestTool();

    const BodyTableRead mesh = readBodyTable(state, "planets2.csv");
    if (!mesh.ok()) services.messages.error(messageText(meshFailureMessage(mesh.failure())));

    // Without the list every magnitude is unknown; the tonight window says
    // so, and nothing stops here.
    auto magnitudes = readStandardMagnitudes("stdmag.txt");
    if (magnitudes.ok()) state.StandardMagnitudeList = std::move(magnitudes).value();

    recordHomePositions(app.windowHome(), app.placedWindows());
    winpos(app.windowHome(), app.placedWindows(), app.frmTrace().chkMonSize->isChecked());

    app.updateCheck().startLogoCountdown();
}

}  // namespace velmora
