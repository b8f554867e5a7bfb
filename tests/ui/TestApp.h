// One QApplication for the whole test program (widget tests need it; the
// CTest run sets QT_QPA_PLATFORM=offscreen).
#pragma once

#include <QApplication>

namespace velmora::test {

inline QApplication& app() {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    static QApplication instance(argc, argv);
    return instance;
}

}  // namespace velmora::test
