// The shell's tests run with a Qt application object (no window) and a Russian locale; a child
// started to run one step runs it and nothing else.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLocale>

#include "support/SpawnedStep.h"

int main(int argc, char** argv) {
    if (std::optional<int> status = lumora::testing::runSpawnedStepIfAsked(argc, argv))
        return *status;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
