#include <QApplication>

#include "app/Constants.h"
#include "app/ProgramState.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    velmora::ProgramState state;
    velmora::setConstants(state);
    return 0;
}
