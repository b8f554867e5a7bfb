// The one QApplication of the widget test program.
#pragma once

#include <QApplication>

namespace velmora::testing {

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "test_app_widgets";
    static char* argv[] = {name, nullptr};
    // Left alive to the end: QTest's input devices are destroyed at exit and
    // must not outlive the application object that owns them.
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

}  // namespace velmora::testing
