// Test entry for tests that need widgets, fonts or input devices: one
// QApplication that outlives every test. The offscreen platform is chosen
// when nothing else is, so the tests also run (and are listed at build time)
// without a display. The program's settings live in a fresh, empty folder
// for the test program's run, so that nothing of the user's own settings
// reaches a test and no test writes into them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir configHome;
    if (!configHome.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
