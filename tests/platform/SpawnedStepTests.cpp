// The tests' own way to run a step in this program started anew: what a step is given and tells
// arrives whole and in order, and a step that ends without answering or never ends fails its test
// with the reason instead of hanging it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/SpawnedStep.h"
#include "support/TempTree.h"

namespace {

using namespace std::chrono_literals;
using lumora::testing::SpawnedStep;
using lumora::testing::StepArguments;
using lumora::testing::StepOptions;

// Each argument's length and bytes.
LUMORA_SPAWNED_STEP(echoArguments) {
    std::string echoed;
    for (const std::string& argument : arguments)
        echoed += std::to_string(argument.size()) + ":" + argument + "|";
    return echoed;
}

LUMORA_SPAWNED_STEP(endsWithoutAnswering) {
    ::_exit(3);
}

LUMORA_SPAWNED_STEP(neverEnds) {
    for (;;) ::pause();
}

// Tells its user id and its argument, then answers once let go.
LUMORA_SPAWNED_STEP(tellsThenWaits) {
    lumora::testing::tellParent(std::to_string(::getuid()));
    lumora::testing::tellParent(arguments.at(0));
    lumora::testing::awaitRelease();
    return "let go";
}

TEST(SpawnedStep, AnswersWhatTheStepAnsweredOrWhyItGaveNoAnswer) {
    const std::string withNul("a\0b", 3), large(200'000, 'x');
    struct Case {
        const char* step;
        StepArguments arguments;
        std::chrono::seconds limit;
        std::string answer;
    } cases[] = {
        {"echoArguments", {}, 60s, ""},
        {"echoArguments", {"", withNul, large}, 60s, "0:|3:" + withNul + "|200000:" + large + "|"},
        {"endsWithoutAnswering", {}, 60s, "the child exited with status 3 without answering"},
        {"neverEnds", {}, 1s, "did not finish within 1 s"},
        {"noSuchStep", {}, 60s, "this program has no step named noSuchStep"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            lumora::testing::runSpawnedStep(c.step, c.arguments, {.user = {}, .limit = c.limit}),
            c.answer)
            << c.step;
}

TEST(SpawnedStep, TellsInOrderAndAnswersOnceLetGoAsTheUserAsked) {
    StepOptions options;
    if (lumora::testing::runningAsRoot()) options.user = lumora::testing::nobodyUID;
    SpawnedStep step("tellsThenWaits", {"second"}, options);
    EXPECT_EQ(step.nextNote(), std::to_string(options.user.value_or(::getuid())));
    EXPECT_EQ(step.nextNote(), "second");
    step.release();
    EXPECT_EQ(step.nextNote(), std::nullopt) << "the step answers rather than tells";
    EXPECT_EQ(step.answer(), "let go");
}

}  // namespace
