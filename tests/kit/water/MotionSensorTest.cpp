// The motion-sensor reader against a fake helper link and fake input devices.
#include "app/kit/water/MotionSensor.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <cstring>
#include <vector>

namespace lumora::app {
namespace {

// Records each request and holds its answer callback without calling it. The test decides when,
// and whether, the helper answers or the link ends, which makes late and failed replies easy to
// stage.
struct FakeConnection : SensorSwitchConnection {
    std::vector<bool> requests;
    std::vector<std::function<void(SensorSwitchAnswer)>> answers;
    std::function<void()> ended;
    bool invalidated = false;

    void setMotionSensor(bool enabled, std::function<void(SensorSwitchAnswer)> answer) override {
        requests.push_back(enabled);
        answers.push_back(std::move(answer));
    }
    void invalidate() override { invalidated = true; }
};

// Every connection ever opened stays readable here after the reader lets it go.
struct FakeHelper {
    // Plain pointers into the connections owned by kept, in the order they were opened.
    std::vector<FakeConnection*> opened;
    std::vector<std::shared_ptr<FakeConnection>> kept;

    // The returned function captures this, so the helper has to outlive any sensor that may still
    // open a connection.
    SensorSwitchConnector connector() {
        return [this](std::function<void()> ended) {
            auto connection = std::make_shared<FakeConnection>();
            connection->ended = std::move(ended);
            kept.push_back(connection);
            opened.push_back(connection.get());
            // The reader owns only this forwarding handle. When it destroys the handle, the shared
            // FakeConnection behind it survives in kept with its requests and its invalidated
            // flag.
            struct Handle : SensorSwitchConnection {
                std::shared_ptr<FakeConnection> real;
                void setMotionSensor(bool on, std::function<void(SensorSwitchAnswer)> a) override {
                    real->setMotionSensor(on, std::move(a));
                }
                void invalidate() override { real->invalidate(); }
            };
            auto handle = std::make_unique<Handle>();
            handle->real = connection;
            return handle;
        };
    }
    // Joins the requests connection by connection, so the result is in time order only if the
    // connections were not used in turns.
    std::vector<bool> allRequests() const {
        std::vector<bool> all;
        for (const FakeConnection* c : opened)
            all.insert(all.end(), c->requests.begin(), c->requests.end());
        return all;
    }
};

struct FakeInput : MotionInput {
    bool opens = true;
    std::size_t devices = 2;
    // Views of memory that belongs to the sensor, not copies. They are dropped in close, after
    // which deliver has nothing to index.
    std::vector<std::span<std::uint8_t>> buffers;
    std::vector<std::function<void(std::size_t)>> listeners;
    int closes = 0;

    bool open(std::uint32_t page, std::uint32_t usage) override {
        EXPECT_EQ(page, 0xFF00u);
        EXPECT_EQ(usage, 3u);
        return opens;
    }
    std::size_t deviceCount() const override { return devices; }
    // The device index is ignored. Listeners are stored in call order, so deliver finds the right
    // one as long as devices are registered from 0 upwards.
    void listen(std::size_t, std::span<std::uint8_t> buffer,
                std::function<void(std::size_t)> report) override {
        EXPECT_EQ(buffer.size(), 64u);
        buffers.push_back(buffer);
        listeners.push_back(std::move(report));
    }
    void close() override {
        ++closes;
        buffers.clear();
        listeners.clear();
    }
    // Fills the sensor's buffer first and then announces the length, because the callback carries
    // only a byte count. The copy is unchecked: bytes must fit the 64-byte buffer, and the device
    // must have been registered.
    void deliver(std::size_t device, const std::vector<std::uint8_t>& bytes) {
        std::memcpy(buffers[device].data(), bytes.data(), bytes.size());
        listeners[device](bytes.size());
    }
};

// Builds a report with three little-endian 32-bit values at offsets 6, 10 and 14, in units of
// 1/65536: 0x10000 becomes 00 00 01 00 and reads as 1.0. The rest is filled with 0xEE, so reading
// at a wrong offset gives a visibly wrong number. A shorter length cuts the values off; 17 loses
// the last byte of z.
std::vector<std::uint8_t> report(std::int32_t x, std::int32_t y, std::int32_t z,
                                 std::size_t length = 22) {
    std::vector<std::uint8_t> bytes(length, 0xEE);
    for (auto [offset, value] : {std::pair{6, x}, {10, y}, {14, z}}) {
        for (int k = 0; k < 4 && offset + k < static_cast<int>(length); ++k) {
            // The cast to unsigned lets negative values be split by their bit pattern, lowest byte
            // first.
            bytes[offset + k] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * k));
        }
    }
    return bytes;
}

// Member order matters. The sensor is declared last and so destroyed first, while the helper,
// lines and samples that its callbacks refer to still exist. Those callbacks capture this, so a
// Rig must stay where it was built.
struct Rig {
    FakeHelper helper;
    FakeInput* input = nullptr;
    std::vector<std::string> lines;
    std::vector<MotionSample> samples;
    std::unique_ptr<MotionSensor> sensor;

    Rig() {
        auto devices = std::make_unique<FakeInput>();
        // Taken before the move below; the sensor then owns the object, and this pointer is valid
        // only while the sensor keeps it.
        input = devices.get();
        sensor =
            std::make_unique<MotionSensor>(helper.connector(), std::move(devices),
                                           [this](const std::string& l) { lines.push_back(l); });
        sensor->onSample = [this](const MotionSample& s) { samples.push_back(s); };
    }
    // What the sidebar does when the application is active and the helper enabled.
    void run() {
        sensor->setRunning(true);
        sensor->enableSensor();
        sensor->start();
    }
};

TEST(MotionSensor, ReadsThreeFixedPointComponentsFromAReportOfEighteenBytesOrMore) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::optional<MotionSample> sample;
    };
    std::vector<std::uint8_t> one(18, 0);
    one[8] = 0x01;  // bytes 6…9: 00 00 01 00
    std::vector<std::uint8_t> minusOne(18, 0);
    minusOne[8] = minusOne[9] = 0xFF;  // 00 00 FF FF
    // The last component ends at byte 14 + 4 = 18, which makes 18 the shortest readable length; 17
    // bytes or none give no sample. Signs survive: −0x18000 is −98304, and divided by 65536 that
    // is −1.5.
    const Case cases[] = {
        {one, MotionSample{1.0, 0, 0}},
        {minusOne, MotionSample{-1.0, 0, 0}},
        {report(0x8000, -0x18000, 0x7FFFFFFF), MotionSample{0.5, -1.5, 0x7FFFFFFF / 65536.0}},
        {report(1, 2, 3, 18), MotionSample{1 / 65536.0, 2 / 65536.0, 3 / 65536.0}},
        {report(1, 2, 3, 17), std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readMotionReport(c.bytes), c.sample) << c.bytes.size();
    }
}

TEST(MotionSensor, RunningAsksTheHelperOnceAndHandsOnEveryDevicesReports) {
    Rig rig;
    rig.run();
    // Fatal, because the next line reads the first connection.
    ASSERT_EQ(rig.helper.opened.size(), 1u);
    EXPECT_EQ(rig.helper.opened[0]->requests, std::vector<bool>{true});
    EXPECT_TRUE(rig.sensor->devicesOpen());
    EXPECT_EQ(rig.sensor->bufferCount(), 2u);

    rig.input->deliver(0, report(0x10000, 0, -0x10000));
    rig.input->deliver(1, report(0, 0x8000, 0));
    rig.input->deliver(1, report(5, 5, 5, 17));  // too short: skipped
    ASSERT_EQ(rig.samples.size(), 2u);
    EXPECT_EQ(rig.samples[0], (MotionSample{1, 0, -1}));
    EXPECT_EQ(rig.samples[1], (MotionSample{0, 0.5, 0}));
    // With the receiver cleared, a valid report must be dropped without calling the empty
    // function.
    rig.sensor->onSample = nullptr;
    rig.input->deliver(0, report(1, 1, 1));  // no receiver: nothing happens
    EXPECT_EQ(rig.samples.size(), 2u);
}

TEST(MotionSensor, StoppingSwitchesOffOnceAndReleasesEverything) {
    Rig rig;
    rig.sensor->stop();  // not running: nothing at all
    EXPECT_TRUE(rig.helper.opened.empty());

    rig.run();
    rig.sensor->stop();
    // The second stop must add nothing: one false request in total and one close.
    rig.sensor->stop();
    EXPECT_EQ(rig.helper.allRequests(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(rig.sensor->running());
    EXPECT_FALSE(rig.sensor->devicesOpen());
    EXPECT_EQ(rig.sensor->bufferCount(), 0u);
    EXPECT_EQ(rig.input->closes, 1);
    EXPECT_FALSE(rig.sensor->connected());
    // Still readable after the reader released its handle, since the helper keeps the connection
    // itself.
    EXPECT_TRUE(rig.helper.opened[0]->invalidated);

    // Started again: a new connection and new buffers.
    rig.run();
    ASSERT_EQ(rig.helper.opened.size(), 2u);
    // The new connection carries only its own true; the earlier off request went to the first one.
    EXPECT_EQ(rig.helper.opened[1]->requests, std::vector<bool>{true});
    EXPECT_EQ(rig.sensor->bufferCount(), 2u);
    rig.input->deliver(1, report(0x10000, 0x10000, 0x10000));
    EXPECT_EQ(rig.samples.size(), 1u);
}

TEST(MotionSensor, EachFailedOrFruitlessRequestWritesOneLine) {
    struct Case {
        SensorSwitchAnswer answer;
        std::vector<std::string> lines;
    };
    // An answer is either a bool or a failure. True is silent, false means the call worked but
    // found no sensor, and a failure's text is appended to the logged line.
    const Case cases[] = {
        {true, {}},
        {false, {"Lumora: the helper found no accelerometer"}},
        {SensorSwitchFailure{"The helper is not installed"},
         {"Lumora: motion sensor helper call failed: The helper is not installed"}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.run();
        // The answer comes after run has returned, as it would from an asynchronous helper.
        rig.helper.opened[0]->answers[0](c.answer);
        EXPECT_EQ(rig.lines, c.lines);
    }
}

TEST(MotionSensor, AConnectionThatEndsIsReplacedByTheNextRequest) {
    Rig rig;
    rig.run();
    rig.helper.opened[0]->answers[0](SensorSwitchFailure{"Connection interrupted"});
    rig.helper.opened[0]->ended();
    // Lets work that the ending may have posted to the event loop run before the state is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(rig.sensor->connected());
    // The line comes from the failed answer; the ending itself adds none.
    EXPECT_EQ(rig.lines.size(), 1u);
    // Opens the second connection on demand, without a stop or a new start in between.
    rig.sensor->enableSensor();
    ASSERT_EQ(rig.helper.opened.size(), 2u);
    EXPECT_EQ(rig.helper.opened[1]->requests, std::vector<bool>{true});
}

TEST(MotionSensor, AStoppedConnectionsEndingLeavesItsSuccessorAlone) {
    Rig rig;
    rig.run();
    rig.sensor->stop();
    rig.run();                      // quickly active again
    rig.helper.opened[0]->ended();  // the first connection's end arrives late
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.sensor->connected());
    // The off request must reach the second connection. If the late ending had cleared it, the
    // request would be missing from its list.
    rig.sensor->disableSensor();
    EXPECT_EQ(rig.helper.opened.size(), 2u);
    EXPECT_EQ(rig.helper.opened[1]->requests, (std::vector<bool>{true, false}));
}

TEST(MotionSensor, WithoutDevicesNothingArrivesAndNothingIsLogged) {
    Rig rig;
    // Set before run, so that opening the input fails while the helper is still asked as usual.
    rig.input->opens = false;
    rig.run();
    EXPECT_FALSE(rig.sensor->devicesOpen());
    EXPECT_EQ(rig.sensor->bufferCount(), 0u);
    EXPECT_TRUE(rig.lines.empty());

    // This platform's input: it opens and finds no sensor.
    NoMotionInput none;
    EXPECT_TRUE(none.open(MotionSensor::usagePage, MotionSensor::usage));
    EXPECT_EQ(none.deviceCount(), 0u);
    // Declared before the sensor, because the connector points back to it.
    FakeHelper helper;
    MotionSensor here(helper.connector(), std::make_unique<NoMotionInput>());
    here.setRunning(true);
    here.enableSensor();
    here.start();
    // Opening with no devices still counts as open, unlike the failed open above; both leave zero
    // buffers.
    EXPECT_TRUE(here.devicesOpen());
    EXPECT_EQ(here.bufferCount(), 0u);
}

}  // namespace
}  // namespace lumora::app
