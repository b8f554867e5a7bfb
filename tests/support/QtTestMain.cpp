// Test entry for tests that need widgets, fonts or input devices: one
// QApplication that outlives every test. The offscreen platform is chosen
// when nothing else is, so the tests also run (and are listed at build time)
// without a display.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
