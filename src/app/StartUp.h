// The start-up procedure, run once before the event loop.
#pragma once

namespace velmora {

class Application;

// Starts the manifest download tool, sets the constants, reads the globe
// mesh, records the windows' home positions, places them and starts the logo
// countdown.
void runStartUp(Application& app);

}  // namespace velmora
