// The main of the test programs: a child started to run one step runs it and nothing else.
#include <gtest/gtest.h>

#include "support/SpawnedStep.h"

int main(int argc, char** argv) {
    if (std::optional<int> status = lumora::testing::runSpawnedStepIfAsked(argc, argv))
        return *status;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
