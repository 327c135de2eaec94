/*
 * Blurs a ring's two glow pictures once per look and shares them between the callers that ask.
 * find returns kept pictures or records an entry without any and hands State::make to the runner.
 * make draws without the lock, stores the result under it, trims old entries and then calls those
 * waiting. The runner's task holds its own share of the state, so it can finish after the
 * RingGlowPictures object is gone.
 */
#include "app/kit/controls/RingGlowPictures.h"

#include "app/kit/controls/Blur.h"
#include "app/kit/controls/RingStroke.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace lumora::app {
namespace {

RingGlowPictures::Pictures picturesOf(const RingGlowPictures::Look& look) {
    // The pen only shapes the stroke, so its white never shows; the glow's colour and alpha come
    // from `look.color`.
    const QPen pen(Qt::white, look.width, Qt::SolidLine, look.cap, look.join);
    const QColor color = QColor::fromRgba(look.color);
    return {blurredStroke(ringOutline(look.box, 1), pen, color, look.radius),
            blurredStroke(ringOutline(look.box, 0.5), pen, color, look.radius)};
}

// Runs `making` on a detached thread; on the asking one where the system gives none.
void onAThreadOfItsOwn(std::function<void()> making) {
    // std::thread takes a copy of `making`, so the original is still whole for the fallback when
    // starting a thread throws. In that case the making has finished before this returns.
    try {
        std::thread(making).detach();
    } catch (const std::system_error&) {
        making();
    }
}

}  // namespace

GlowPicture blurredStroke(const QPainterPath& outline, const QPen& pen, const QColor& color,
                          double radius) {
    const QPainterPath stroke = QPainterPathStroker(pen).createStroke(outline);
    const double room = blurRoom(radius);
    // The blur spreads past the stroke, so the picture starts `room` above and left of the
    // stroke's bounds.
    return {softShapePicture(stroke, color, radius),
            stroke.boundingRect().topLeft() - QPointF(room, room)};
}

bool RingGlowPictures::Look::operator==(const Look& other) const {
    return box == other.box && width == other.width && cap == other.cap && join == other.join &&
           color == other.color && radius == other.radius;
}

struct RingGlowPictures::State {
    explicit State(Run run) : run(std::move(run)) {}

    struct Entry {
        Look look;
        std::shared_ptr<const Pictures> pictures;  // none while its making is out
        std::vector<std::function<void()>> waiting;
    };
    // Makes the pictures of `look`, keeps them and tells those waiting for them.
    static void make(const std::shared_ptr<State>& state, const Look& look);
    // The entry of `look`, if any; under `lock`.
    Entry* entryOf(const Look& look);

    const Run run;
    std::mutex lock;            // over everything below
    std::deque<Entry> entries;  // in the order asked first
};

// The pointer leads into `entries`, from which make erases, so it must not be used after `lock` is
// released.
RingGlowPictures::State::Entry* RingGlowPictures::State::entryOf(const Look& look) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&look](const Entry& entry) { return entry.look == look; });
    return found == entries.end() ? nullptr : &*found;
}

void RingGlowPictures::State::make(const std::shared_ptr<State>& state, const Look& look) {
    // Blurred before the lock is taken, so a find from a painting thread isn't held up by it.
    auto pictures = std::make_shared<const Pictures>(picturesOf(look));
    std::vector<std::function<void()>> waiting;
    {
        std::lock_guard guard(state->lock);
        Entry* entry = state->entryOf(look);
        if (!entry) return;
        entry->pictures = std::move(pictures);
        waiting = std::exchange(entry->waiting, {});
        // Past the limit the oldest made go; a making out is never dropped.
        std::size_t made = 0;
        for (const Entry& each : state->entries) made += each.pictures ? 1 : 0;
        // Goes from the look asked for earliest and spares the one just made, which may itself
        // stand first if its making was slow. With nine made and `kept` at 8, one other made entry
        // goes.
        for (auto at = state->entries.begin(); made > kept && at != state->entries.end();) {
            if (at->pictures && !(at->look == look)) {
                at = state->entries.erase(at);
                --made;
            } else {
                ++at;
            }
        }
    }
    // Called after the lock is released, since a callback may call find, which locks the same
    // non-recursive mutex.
    for (const std::function<void()>& told : waiting) told();
}

RingGlowPictures::RingGlowPictures() : RingGlowPictures(onAThreadOfItsOwn) {}

RingGlowPictures::RingGlowPictures(Run run) : state_(std::make_shared<State>(std::move(run))) {}

RingGlowPictures::~RingGlowPictures() = default;

std::shared_ptr<const RingGlowPictures::Pictures> RingGlowPictures::find(
    const Look& look, std::function<void()> made) {
    {
        std::lock_guard guard(state_->lock);
        if (State::Entry* entry = state_->entryOf(look)) {
            // A caller that comes while the making is out joins its waiting list; once pictures
            // exist, `made` is dropped uncalled.
            if (!entry->pictures && made) entry->waiting.push_back(std::move(made));
            return entry->pictures;
        }
        State::Entry entry{look, nullptr, {}};
        if (made) entry.waiting.push_back(std::move(made));
        // The entry without pictures marks the making as out, so it must be stored before the run
        // starts: later calls find it and start no second making, and make has somewhere to put
        // its result.
        state_->entries.push_back(std::move(entry));
    }
    // Run with the lock released, because a runner may do the making on this thread and make takes
    // the lock itself.
    state_->run([state = state_, look] { State::make(state, look); });
    // A making run at once has made them already.
    std::lock_guard guard(state_->lock);
    // Looked up afresh, as other makings may have dropped the entry in the meantime; the result is
    // then null.
    const State::Entry* entry = state_->entryOf(look);
    return entry ? entry->pictures : nullptr;
}

RingGlowPictures& ringGlowPictures() {
    static auto* shared = new RingGlowPictures;
    return *shared;
}

}  // namespace lumora::app
