/*
 * Sends motion-sensor switch requests to the helper as background calls and brings each answer
 * back to the GUI thread. A connection shares two things with its calls: an open flag, which
 * silences late answers, and the connector's knowledge that no sensor exists, which outlives the
 * connection.
 */
#include "app/shell/helper/HelperSensorSwitch.h"

#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"

namespace lumora::app {
namespace {

// What the connections of one connector learnt: GUI thread only.
struct SensorKnowledge {
    // Goes from false to true and is not reset, so a later connection from the same connector
    // sends nothing either.
    bool absent = false;
};

class HelperSensorConnection : public SensorSwitchConnection {
  public:
    HelperSensorConnection(HelperCaller caller, Dispatcher& dispatcher,
                           std::shared_ptr<SensorKnowledge> knowledge, std::function<void()> ended)
        : caller_(std::move(caller)),
          dispatcher_(dispatcher),
          knowledge_(std::move(knowledge)),
          ended_(std::move(ended)) {}
    // Calls under way hold their own copy of the pointer, so they find the flag false instead of
    // touching a destroyed connection.
    ~HelperSensorConnection() override { *open_ = false; }

    void setMotionSensor(bool enabled, std::function<void(SensorSwitchAnswer)> answer) override {
        if (!*open_ || knowledge_->absent) return;
        // Captures copies, not `this`, because the connection may be gone before the call ends.
        // The worker merely carries the shared flags along; they are read and written on the GUI
        // thread, so they need no lock.
        dispatcher_.background([caller = caller_, &dispatcher = dispatcher_, open = open_,
                                knowledge = knowledge_, ended = ended_, enabled,
                                answer = std::move(answer)] {
            helper_protocol::HelperRequest request;
            request.op = helper_protocol::HelperOperation::setMotionSensor;
            request.enabled = enabled;
            std::optional<helper_protocol::HelperReplyValue> reply =
                caller.exchange(std::move(request), motionSwitchTimeout);
            // Three outcomes are kept apart: true, false, and none for a missing reply or one that
            // is not a bool.
            const bool* found = reply ? std::get_if<bool>(&*reply) : nullptr;
            std::optional<bool> switched = found ? std::optional<bool>(*found) : std::nullopt;
            dispatcher.main([open, knowledge, ended, switched, answer] {
                if (!*open) return;
                // No answer ends the connection: the flag is closed first, so other calls under
                // way stay silent, then the failure is delivered, and `ended` comes last.
                if (!switched) {
                    *open = false;
                    answer(SensorSwitchFailure{"the helper did not answer"});
                    ended();
                    return;
                }
                // A false answer means no sensor. Noted before the answer is delivered, so a
                // request made from within the callback is already held back.
                if (!*switched) knowledge->absent = true;
                answer(*switched);
            });
        });
    }

    void invalidate() override { *open_ = false; }

  private:
    HelperCaller caller_;
    Dispatcher& dispatcher_;
    std::shared_ptr<SensorKnowledge> knowledge_;
    std::function<void()> ended_;
    // Shared with the calls under way: a closed connection answers nothing more.
    std::shared_ptr<bool> open_ = std::make_shared<bool>(true);
};

}  // namespace

SensorSwitchConnector helperSensorConnector(HelperCaller caller, Dispatcher& dispatcher) {
    // Made once per connector and captured by the factory, so each connection it builds shares it;
    // a second connector starts with its own.
    auto knowledge = std::make_shared<SensorKnowledge>();
    return [caller = std::move(caller), &dispatcher, knowledge](std::function<void()> ended) {
        return std::make_unique<HelperSensorConnection>(caller, dispatcher, knowledge,
                                                        std::move(ended));
    };
}

std::unique_ptr<MotionSensor> helperMotionSensor(AppModel& app) {
    return std::make_unique<MotionSensor>(
        helperSensorConnector(app.helper().caller(), app.environment().dispatcher),
        std::make_unique<NoMotionInput>());
}

}  // namespace lumora::app
