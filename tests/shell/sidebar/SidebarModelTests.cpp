// The sidebar: its rows and selection, the test-mode badge, the free-space card and what it
// feeds the water.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/shell/helper/HelperSensorSwitch.h"
#include "app/shell/sidebar/SidebarModel.h"
#include "shell/FakeHelper.h"
#include "shell/ShellFixture.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using lumora::engine::Volume;

// The helper's side of the sensor, answering at once: every request is recorded.
struct SwitchRecord {
    // The values passed to setMotionSensor, in order and across all the connections that share
    // this record, so a stop and the next start show up in one list.
    std::vector<bool> requests;
    // Counted by the fixture's connector when it hands out a switch, not by the switch itself.
    int connections = 0;
};
// Holds nothing but a shared record. The code under test owns the switch and may drop it when a
// run stops, so the test reads the record and not the switch.
class RecordingSwitch : public SensorSwitchConnection {
  public:
    explicit RecordingSwitch(std::shared_ptr<SwitchRecord> record) : record_(std::move(record)) {}
    void setMotionSensor(bool enabled, std::function<void(SensorSwitchAnswer)> answer) override {
        record_->requests.push_back(enabled);
        // The answer arrives before setMotionSensor returns, so a test can look at the result
        // without draining the dispatcher. True stands for a sensor that was switched; the
        // scripted false in AHelperWithoutASensorIsAskedOnce is the opposite answer.
        answer(true);
    }
    void invalidate() override {}

  private:
    std::shared_ptr<SwitchRecord> record_;
};

// One motion device whose reports the test writes.
class OneDevice : public MotionInput {
  public:
    bool open(std::uint32_t, std::uint32_t) override {
        ++opened;
        return true;
    }
    std::size_t deviceCount() const override { return 1; }
    // Keeps the caller's memory and callback instead of reading anything. A test plays the device
    // by writing bytes into `buffer` and calling `deliver` with their count; the span is not
    // owned, so it is good only as long as the listener keeps that memory.
    void listen(std::size_t, std::span<std::uint8_t> into,
                std::function<void(std::size_t)> report) override {
        buffer = into;
        deliver = std::move(report);
    }
    // Clearing `deliver` also means that a test which reports after a stop calls an empty
    // std::function and gets std::bad_function_call, instead of reaching a listener that is gone.
    void close() override {
        ++closed;
        deliver = nullptr;
    }
    int opened = 0, closed = 0;
    std::span<std::uint8_t> buffer;
    std::function<void(std::size_t)> deliver;
};

// Builds the sidebar over the shell fixture with three replaced edges: the mounted volumes, the
// helper's sensor switch and the motion device. Tests change `volumes` or the fixture's fakes, let
// the queued work run, then read the sidebar's properties.
class SidebarModelTest : public ShellFixture {
  protected:
    // The hook is in place before a test body can ask for the model. It returns `volumes` as they
    // are at the time of the call, so a test may edit them between readings, and `reads` tells how
    // many readings were really made.
    SidebarModelTest() {
        mountedVolumes = [this] {
            ++reads;
            return volumes;
        };
    }
    // Built on the first call, so a test can still change the fixture before it, and built again
    // after sidebar_ is reset. A second build makes a new OneDevice and points `device` at it.
    SidebarModel& sidebar() {
        if (!sidebar_) {
            auto input = std::make_unique<OneDevice>();
            // Taken before the move below, which leaves `input` null. The sensor owns the device
            // and the sidebar owns the sensor, so this pointer is good only while sidebar_ lives.
            device = input.get();
            // Captures the record by shared pointer, not the fixture, so connections made later
            // count into the same record. The callback it is handed is ignored: this fake does not
            // report a lost connection.
            auto connect = [record = switches](std::function<void()>) {
                ++record->connections;
                return std::make_unique<RecordingSwitch>(record);
            };
            // The last argument swallows the sensor's log lines, which these tests do not look at.
            sidebar_ = std::make_unique<SidebarModel>(
                model(), std::make_unique<MotionSensor>(connect, std::move(input), [](auto&) {}));
        }
        return *sidebar_;
    }
    std::vector<Volume> volumes;
    int reads = 0;
    std::shared_ptr<SwitchRecord> switches = std::make_shared<SwitchRecord>();
    OneDevice* device = nullptr;
    // Members of a derived class are destroyed before those of its base, so the sidebar goes
    // before the model it was built on. A test that resets both by hand has to keep that order.
    std::unique_ptr<SidebarModel> sidebar_;
};

TEST_F(SidebarModelTest, FiveSectionRowsWithTheirTitlesSymbolsAndIdentifiers) {
    // Plain string lists compare and print as a whole, so one wrong symbol or a swapped row shows
    // in a single failure message.
    std::vector<std::vector<QString>> rows;
    for (const SidebarRow& row : sidebar().sectionRows())
        rows.push_back({row.section, row.title, row.symbol, row.objectName});
    EXPECT_EQ(sidebar().rows().size(), sidebar().sectionRows().size());
    const std::vector<std::vector<QString>> expected = {
        {"junk", "Сборка мусора", "washer", "sidebar.junk"},
        {"largeFiles", "Большие файлы", "doc.text.magnifyingglass", "sidebar.largeFiles"},
        {"uninstaller", "Деинсталлятор", "square.grid.2x2", "sidebar.uninstaller"},
        {"disk", "Хранилище", "internaldrive", "sidebar.disk"},
        {"privacy", "Приватность", "hand.raised.fill", "sidebar.privacy"},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(SidebarModelTest, SelectionFollowsTheSectionAndSettingsTurnsTheGear) {
    SidebarModel& s = sidebar();
    // Connected after the sidebar is built, so the count covers selections and not what
    // construction emits.
    QSignalSpy changes(&s, &SidebarModel::sectionChanged);
    EXPECT_TRUE(s.isSelected("junk"));
    s.select("junk");  // the current section again: ignored, no tap
    EXPECT_EQ(sound->taps, 0);
    EXPECT_EQ(changes.count(), 0);

    s.select("disk");
    EXPECT_TRUE(s.isSelected("disk"));
    EXPECT_FALSE(s.isSelected("junk"));
    // Still 0 after moving from junk to disk: an ordinary section does not turn the gear.
    EXPECT_EQ(s.gearTurn(), 0);
    s.select("settings");
    EXPECT_TRUE(s.settingsSelected());
    EXPECT_EQ(s.gearTurn(), 90);
    // Settings is not among rowSections(), so with it selected no row may stay lit.
    for (AppSection row : SidebarModel::rowSections())
        EXPECT_FALSE(s.isSelected(QString::fromUtf8(rawValue(row).data())));
    // A name that matches no section is dropped: the section stays on settings, with no tap and no
    // signal.
    s.select("nonsense");
    EXPECT_EQ(model().section(), AppSection::settings);
    // Two taps and two signals for four select() calls: disk and settings count, the repeated junk
    // and the unknown name do not.
    EXPECT_EQ(sound->taps, 2);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(SidebarModelTest, TheTestModeBadgeShowsOnlyInTestMode) {
    EXPECT_TRUE(sidebar().badges().isEmpty());
    // The sidebar refers to the model, so it goes first. With both gone, the next sidebar() call
    // goes through model() again and sees the sandbox set below; changing it under a live model
    // would prove nothing.
    sidebar_.reset();
    model_.reset();
    sandbox = Sandbox{"/tmp/s/home", "/tmp/s/root"};
    EXPECT_EQ(sidebar().badges(), QStringList{"devMode"});
}

// Runs the readings one after another on the same sidebar, so a later case also proves that values
// from the earlier one are replaced and not merely left unset.
TEST_F(SidebarModelTest, TheFreeSpaceCardShowsTheStartupVolume) {
    Volume other{"/media/usb/", "USB", 8'000'000'000, 1'000'000'000};
    Volume startup{"/", "Macintosh HD", 500'000'000'000, 120'000'000'000, true, true};
    struct Case {
        std::vector<Volume> mounted;
        bool card;
        QString name, text;
        double fraction;
    };
    Volume empty = startup, overfull = startup;
    // A volume of size zero keeps its card, but both amounts become dashes and the used share is
    // 0, where a plain division would give NaN.
    empty.totalBytes = 0;
    empty.availableBytes = 0;
    // One byte more free than the volume holds. The expected text caps free space at the total,
    // 500 of 500, and the used share is 0 instead of slightly negative.
    overfull.availableBytes = overfull.totalBytes + 1;
    // The used share is what is not free: with 120 of 500 free it is 1 - 120/500 = 0.76. Without a
    // volume mounted at "/" there is no card, and the name and text are empty.
    const std::vector<Case> cases = {
        {{}, false, "", "", 0},
        {{other}, false, "", "", 0},
        {{other, startup}, true, "Macintosh HD", "Свободно 120\u00a0ГБ из 500\u00a0ГБ", 0.76},
        {{empty}, true, "Macintosh HD", "Свободно — из —", 0},
        {{overfull}, true, "Macintosh HD", "Свободно 500\u00a0ГБ из 500\u00a0ГБ", 0},
    };
    SidebarModel& s = sidebar();
    for (const Case& c : cases) {
        volumes = c.mounted;
        s.readStartupVolume();
        // Lets the requested reading finish; the checks below must not run against the card of the
        // previous case.
        settleVolumes();
        EXPECT_EQ(s.hasVolume(), c.card);
        EXPECT_EQ(s.volumeName(), c.name);
        EXPECT_EQ(s.freeSpaceText(), c.text);
        EXPECT_DOUBLE_EQ(s.usedFraction(), c.fraction);
    }
}

// The card is read when shown, then follows the free space: every few seconds, at the end of
// each removal, and whenever another view reads the volumes; a reading that changes nothing
// leaves the card as it is.
TEST_F(SidebarModelTest, TheCardFollowsTheFreeSpace) {
    SidebarModel& s = sidebar();
    volumes = {Volume{"/", "Disk", 100'000'000'000, 50'000'000'000, true, true}};
    // Counts from before the first reading, so the appearance of the card is the first change.
    QSignalSpy changes(&s, &SidebarModel::volumeChanged);
    s.readStartupVolume();
    settleVolumes();
    EXPECT_EQ(s.freeSpaceText(), "Свободно 50\u00a0ГБ из 100\u00a0ГБ");

    volumes[0].availableBytes = 40'000'000'000;
    // Nobody asks the sidebar to read here: moving the clock by one interval is what makes the
    // periodic reading due.
    clock->advance(VolumeSpace::interval);
    settleVolumes();
    EXPECT_EQ(s.freeSpaceText(), "Свободно 40\u00a0ГБ из 100\u00a0ГБ");

    volumes[0].availableBytes = 30'000'000'000;
    {
        // Nothing is removed. Making a cleaner and letting it go at the end of this scope is
        // enough to count as a removal that began and ended, which is why the braces matter.
        auto cleaner = model().makeCleaner(lumora::engine::RemovalMode::trash,
                                           lumora::engine::RemovalScope::storage);
    }
    ASSERT_TRUE(dispatcher.awaitMain());  // the removal has ended
    settleVolumes();
    EXPECT_EQ(s.freeSpaceText(), "Свободно 30\u00a0ГБ из 100\u00a0ГБ");

    volumes[0].availableBytes = 20'000'000'000;
    // Reads through the model's shared volume space, as another view would, and not through the
    // sidebar.
    model().volumeSpace().read();
    settleVolumes();
    EXPECT_EQ(s.freeSpaceText(), "Свободно 20\u00a0ГБ из 100\u00a0ГБ");

    const int before = reads;
    s.readStartupVolume();  // shown again: read again, nothing changed
    settleVolumes();
    EXPECT_EQ(reads, before + 1);
    // Four changes for five readings: 50, 40, 30 and 20 GB free. The last reading found 20 GB
    // again and emitted nothing.
    EXPECT_EQ(changes.count(), 4);
    // A read-only startup volume is not the card's.
    volumes[0].isReadOnly = true;
    model().volumeSpace().read();
    settleVolumes();
    EXPECT_FALSE(s.hasVolume());
}

// The level is set by the first list bottom beyond 100 and then kept, so a list that later grows
// or moves does not shift the water.
TEST_F(SidebarModelTest, TheWaterRestsOnceBelowAListThatLiesLowEnough) {
    SidebarModel& s = sidebar();
    QSignalSpy changes(&s, &SidebarModel::waterRestLevelChanged);
    s.listBottomMoved(60);
    // Exactly 100 is not enough: the bound itself is excluded.
    s.listBottomMoved(100);
    // A negative level means that no rest level has been found yet.
    EXPECT_LT(s.waterRestLevel(), 0);
    // The level lies 92 below the list's bottom: 100.5 + 92 = 192.5. The move to 300 would give
    // 392 by the same sum, but the first level stays and the signal is sent once.
    s.listBottomMoved(100.5);
    EXPECT_DOUBLE_EQ(s.waterRestLevel(), 192.5);
    s.listBottomMoved(300);
    EXPECT_DOUBLE_EQ(s.waterRestLevel(), 192.5);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(SidebarModelTest, TheWaterBoilsWhileBusyAndTheSensorIsWantedOnlyActiveWithARunningHelper) {
    SidebarModel& s = sidebar();
    EXPECT_FALSE(s.boiling());
    // The test has not asked for the privacy section itself; at() finds it because it already
    // exists once the sidebar is built.
    sections.at(AppSection::privacy)->setBusy(true);
    EXPECT_TRUE(s.boiling());
    sections.at(AppSection::privacy)->setBusy(false);
    EXPECT_FALSE(s.boiling());

    struct Case {
        bool active;
        HelperService::State state;
        bool wanted;
    };
    // The order is part of the test. Wanted goes false, true, false, true, false, false, so each
    // row is judged as a step from the one before: the third and fourth rows change activity
    // alone, the fifth the helper's state alone.
    const std::vector<Case> cases = {
        {true, HelperService::State::notRegistered, false},
        {true, HelperService::State::enabled, true},
        {false, HelperService::State::enabled, false},
        {true, HelperService::State::enabled, true},
        {true, HelperService::State::requiresApproval, false},
        {true, HelperService::State::notFound, false},
    };
    QSignalSpy changes(&s, &SidebarModel::motionWantedChanged);
    for (const Case& c : cases) {
        helperService->setState(c.state);
        // Brings the new state to the model before the activity is set, so the two conditions
        // change one after the other.
        syncHelper();
        if (c.active)
            model().applicationBecameActive();
        else
            model().applicationResignedActive();
        EXPECT_EQ(s.motionWanted(), c.wanted);
    }
    // Starting from false, the six rows flip the value four times; the first and the last row
    // repeat the value before them and must stay silent.
    EXPECT_EQ(changes.count(), 4);
}

// The sensor runs exactly while it is wanted: switched on once per run, its samples handed on
// as tilts, switched off and its devices released when the application goes inactive.
TEST_F(SidebarModelTest, TheMotionSensorRunsWhileItIsWanted) {
    SidebarModel& s = sidebar();
    QSignalSpy tilts(&s, &SidebarModel::tilted);
    helperService->setState(HelperService::State::enabled);
    syncHelper();
    model().applicationBecameActive();
    // Stops the test here if the run did not begin, since the steps below write into the buffer
    // and call the callback that a run provides.
    ASSERT_TRUE(s.sensor()->running());
    EXPECT_EQ(switches->requests, std::vector<bool>{true});
    EXPECT_EQ(device->opened, 1);

    // x = 1, y = -1, z = 0.5 as the device reports them.
    const std::vector<std::uint8_t> report = {0, 0, 0, 0,    0,    0, 0,    0, 1,
                                              0, 0, 0, 0xFF, 0xFF, 0, 0x80, 0, 0};
    // The axes are signed 32-bit little-endian numbers at bytes 6, 10 and 14, in units of 1/65536.
    // Bytes 00 00 01 00 make 65536, so 1.0; 00 00 FF FF make -65536, so -1.0; 00 80 00 00 make
    // 32768, so 0.5.
    std::copy(report.begin(), report.end(), device->buffer.begin());
    device->deliver(report.size());
    ASSERT_EQ(tilts.count(), 1);
    EXPECT_EQ(tilts.at(0), (QVariantList{1.0, -1.0, 0.5}));

    helperService->setState(HelperService::State::requiresApproval);
    syncHelper();  // still active: the status alone stops it
    EXPECT_FALSE(s.sensor()->running());
    EXPECT_EQ(switches->requests, (std::vector<bool>{true, false}));
    EXPECT_EQ(device->closed, 1);

    // The application is still active, so the enabled state alone starts the second run. Going
    // inactive ends it and coming back starts a third, which gives on, off, on, off, on.
    helperService->setState(HelperService::State::enabled);
    syncHelper();
    model().applicationResignedActive();
    model().applicationBecameActive();
    EXPECT_EQ(switches->requests, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(switches->connections, 3);  // a stop closes its connection
    EXPECT_EQ(device->opened, 3);
}

// A helper without an accelerometer is asked once in a run: its answer is logged once, and
// later activations send nothing.
TEST_F(SidebarModelTest, AHelperWithoutASensorIsAskedOnce) {
    FakeHelper helper;
    // Checked before anything else is built: without root the fake helper cannot accept the
    // caller, so the test is skipped and not failed.
    if (!helper.start()) GTEST_SKIP() << "the transport's peer checks need root";
    helper.script(lumora::helper_protocol::HelperOperation::setMotionSensor,
                  lumora::helper_protocol::HelperReplyValue(false));
    // Declared before the sensor, whose log callback holds a reference to it, and so destroyed
    // after it.
    std::vector<std::string> lines;
    // Uses the real connector and caller against the fake helper's endpoint, so the requests
    // counted below really crossed the transport.
    MotionSensor sensor(helperSensorConnector(HelperCaller(helper.endpoint(), clock), dispatcher),
                        std::make_unique<NoMotionInput>(),
                        [&](const std::string& line) { lines.push_back(line); });
    for (int activation = 0; activation < 3; ++activation) {
        sensor.setRunning(true);
        sensor.enableSensor();
        sensor.start();
        if (activation == 0) {
            // Waits for the helper's answer in the first round alone. Later rounds send no
            // request, so there would be no answer to wait for.
            ASSERT_TRUE(dispatcher.awaitMain());
        }
        sensor.stop();
        // Runs what the stop may have queued, so one activation's work cannot leak into the next.
        dispatcher.runMain();
    }
    // One request in total also means that stop() sent no switch-off for a sensor that was not
    // there. The assertion guards the index below.
    ASSERT_EQ(helper.requests().size(), 1u);
    EXPECT_TRUE(helper.requests()[0].enabled);
    EXPECT_EQ(lines, std::vector<std::string>{"Lumora: the helper found no accelerometer"});
}

}  // namespace
