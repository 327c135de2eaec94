// The motion-sensor switch: one count of users for the process, a fake sensor that records
// what it was told.
#include <sys/socket.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "helper-protocol/HelperConnection.h"
#include "helper-protocol/HelperSocket.h"
#include "helper/HelperDaemon.h"
#include "helper/HelperService.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::helper;
using namespace std::chrono_literals;
using lumora::helper_protocol::OneShotReply;

// Checks how switch requests from several services become writes to one sensor. Each HelperService
// remembers whether it has the sensor on, and the MotionSensor they share through the environment
// counts those that do and passes on each change. A change writes true while a user remains and
// false once the count is zero, so the recorded writes show both the order and the number of
// changes. The first three tests call services directly; the last drives a running daemon over a
// socket.
class FakeSensor : public SensorSwitch {
  public:
    explicit FakeSensor(bool present) : present_(present) {}
    bool setSensorReporting(bool on) override {
        // In the daemon test the sensor is told from the daemon's side while the test thread reads
        // the list, so both sides take the lock and the reader gets a copy.
        std::lock_guard guard(lock_);
        writes_.push_back(on);
        return present_;
    }
    std::vector<bool> writes() {
        std::lock_guard guard(lock_);
        return writes_;
    }

  private:
    bool present_;
    std::mutex lock_;
    std::vector<bool> writes_;
};

// The reply writes to a local by reference, so it has to come before setMotionSensor returns. With
// no reply the result is false, the same as a refusal.
bool ask(HelperService& service, bool enabled) {
    bool answer = false;
    service.setMotionSensor(enabled, OneShotReply<bool>([&](bool b) { answer = b; }));
    return answer;
}

std::shared_ptr<HelperEnvironment> environmentWith(MotionSensor& motion) {
    auto e = std::make_shared<HelperEnvironment>();
    // Only a raw pointer is stored, so the tests declare the MotionSensor before the services that
    // use it.
    e->motion = &motion;
    return e;
}

TEST(MotionSensorSwitch, EveryChangeWritesTheSensorAndOnlyTheLastUserSwitchesItOff) {
    FakeSensor sensor(true);
    MotionSensor motion(sensor);
    auto e = environmentWith(motion);
    HelperService first(501, e), second(502, e);

    EXPECT_TRUE(ask(first, true));
    EXPECT_TRUE(ask(second, true));
    EXPECT_EQ(motion.users(), 2);
    EXPECT_TRUE(ask(first, true));  // repeated: nothing counted or written
    EXPECT_TRUE(ask(first, false));
    EXPECT_EQ(motion.users(), 1);
    EXPECT_TRUE(ask(second, false));
    EXPECT_EQ(motion.users(), 0);
    // The third true is the first service leaving while the second remains: the count goes from 2
    // to 1, which writes true again. Only the step from 1 to 0 writes false.
    EXPECT_EQ(sensor.writes(), (std::vector<bool>{true, true, true, false}));

    HelperService never(503, e);
    EXPECT_TRUE(ask(never, false));
    never.connectionEnded();
    EXPECT_EQ(sensor.writes().size(), 4u);
}

TEST(MotionSensorSwitch, AnEndedConnectionIsWithdrawnOnce) {
    FakeSensor sensor(true);
    MotionSensor motion(sensor);
    auto e = environmentWith(motion);
    HelperService staying(501, e), leaving(502, e);
    ask(staying, true);
    ask(leaving, true);
    leaving.connectionEnded();
    // Were the second call counted too, users would already be 0 here, although the other service
    // still has the sensor on.
    leaving.connectionEnded();
    EXPECT_FALSE(leaving.motionOn());
    EXPECT_EQ(motion.users(), 1);
    staying.connectionEnded();
    EXPECT_EQ(motion.users(), 0);
    EXPECT_EQ(sensor.writes(), (std::vector<bool>{true, true, true, false}));
}

TEST(MotionSensorSwitch, WithoutASensorTheAnswerIsFalseAndUsersAreStillCounted) {
    NoMotionSensor none;
    MotionSensor motion(none);
    HelperService service(501, environmentWith(motion));
    EXPECT_FALSE(ask(service, true));
    EXPECT_EQ(motion.users(), 1);
    // A repeated request changes nothing and so never reaches the sensor: it is answered true even
    // though no sensor is present.
    EXPECT_TRUE(ask(service, true));
    EXPECT_FALSE(ask(service, false));
    EXPECT_EQ(motion.users(), 0);
}

// Through the transport: a connection that goes away is withdrawn, and the helper's end
// switches the sensor off whatever the count.
TEST(MotionSensorSwitch, TheHelperWithdrawsDroppedConnectionsAndSwitchesOffWhenItEnds) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "the client executable must be root's";
    lumora::testing::TempTree tree;
    std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::string socket = tree.path("helper.sock");
    FakeSensor sensor(true);
    MotionSensor motion(sensor);
    DaemonOptions options{tree.file("helper-executable"), self, 50ms, 0ms};
    HelperDaemon daemon(lumora::helper_protocol::listenOn(socket), options,
                        environmentWith(motion));
    int status = -1;
    std::thread running([&] { status = daemon.run(); });

    auto call = [](lumora::helper_protocol::HelperConnection& c, bool enabled) {
        lumora::helper_protocol::HelperRequest r;
        r.op = lumora::helper_protocol::HelperOperation::setMotionSensor;
        r.enabled = enabled;
        auto answer = c.call(r);
        // An error and an answered false both come out as false.
        return std::holds_alternative<lumora::helper_protocol::HelperReplyValue>(answer) &&
               std::get<bool>(std::get<lumora::helper_protocol::HelperReplyValue>(answer));
    };
    {
        auto first = lumora::helper_protocol::HelperConnection::open({socket, self, 5000ms});
        auto second = lumora::helper_protocol::HelperConnection::open({socket, self, 5000ms});
        ASSERT_TRUE(call(std::get<lumora::helper_protocol::HelperConnection>(first), true));
        ASSERT_TRUE(call(std::get<lumora::helper_protocol::HelperConnection>(second), true));
        EXPECT_EQ(motion.users(), 2);
    }  // both connections dropped without switching off
    // The daemon notices dropped connections in its own time, so this polls for up to 500 times 10
    // ms, about five seconds.
    for (int i = 0; i < 500 && motion.users() > 0; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(motion.users(), 0);
    EXPECT_EQ(sensor.writes().back(), false);

    auto third = lumora::helper_protocol::HelperConnection::open({socket, self, 5000ms});
    ASSERT_TRUE(call(std::get<lumora::helper_protocol::HelperConnection>(third), true));
    // The third connection is still open and switched on, so the final false comes from the daemon
    // ending, not from the client leaving.
    daemon.end(0ms);
    // The thread writes status, so it is read only after the join.
    running.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(sensor.writes().back(), false);
}

}  // namespace
