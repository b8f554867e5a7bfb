// gen-docs: writes the documentation satellite.pdf and the help text
// Velmora.txt.
//
//   gen-docs <TLE.txt> <docs/presets.utf8.txt> <help/Velmora.utf8.txt>
//            <satellite.pdf out> <Velmora.txt out>
//
// The prose lives in tools/datagen/docs/presets.utf8.txt (one note per preset
// satellite) and tools/datagen/help/Velmora.utf8.txt (the help text, UTF-8 for
// editing); this program turns them into the shipped files. Velmora.txt is
// written in CP932 with CR LF, the form of the program's own text files.
#include <QGuiApplication>
#include <cstdio>

#include "HelpText.h"
#include "PresetDocument.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: gen-docs <TLE.txt> <presets.utf8.txt> <Velmora.utf8.txt> "
                     "<satellite.pdf out> <Velmora.txt out>\n");
        return 2;
    }
    // The PDF needs fonts, and fonts need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    int status = 0;
    for (const std::string& error :
         {datagen::writePresetDocument(argv[1], argv[2], argv[4]),
          datagen::writeHelpText(argv[3], argv[5])}) {
        if (error.empty()) continue;
        std::fprintf(stderr, "gen-docs: %s\n", error.c_str());
        status = 1;
    }
    return status;
}
