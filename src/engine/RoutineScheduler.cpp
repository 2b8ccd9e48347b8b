#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

namespace {
// Accumulated frame deltas are not exact; a wait due within this margin is due.
constexpr double kTimeEpsilon = 1e-7;
// The read part of a run is cut off once it is this long and more than half the run.
constexpr std::size_t kRunCompactAt = 1024;

struct HeapLater {
    template <class E>
    bool operator()(const E& a, const E& b) const {
        return b.Before(a);
    }
};
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopAll();
    stoppedQueued_.clear();
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Routine routine, Component* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->top = h;
    state->owner = owner;
    h.promise().state = state.get();
    state->liveIndex = live_.size();
    live_.push_back(state);
    if (owner) {
        if (!owner->routines_)
            owner->routines_ = std::make_unique<std::vector<std::shared_ptr<RoutineState>>>();
        owner->routines_->push_back(state);
    }
    state->running = true;
    h.resume();
    state->running = false;
    if (!state->finished && (h.done() || state->stopRequested)) Finish(state.get());
    return state;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->finished) return;
    if (state->running) {
        state->stopRequested = true;  // finished once it next suspends
        return;
    }
    Finish(state.get());
}

void RoutineScheduler::StopAll() {
    auto live = live_;
    for (auto& state : live) Stop(state);
}

void RoutineScheduler::Finish(RoutineState* state) {
    if (state->finished) return;
    state->finished = true;
    std::shared_ptr<RoutineState> keep;
    const std::size_t index = state->liveIndex;
    if (index < live_.size() && live_[index].get() == state) {
        keep = std::move(live_[index]);
        if (index + 1 < live_.size()) {
            live_[index] = std::move(live_.back());
            live_[index]->liveIndex = index;
        }
        live_.pop_back();
    }
    if (Component* owner = state->owner; owner && owner->routines_)
        std::erase_if(*owner->routines_, [state](const auto& s) { return s.get() == state; });
    // Its queue entry still points here; the queue lets go when it reaches the entry.
    if (state->queued) {
        state->liveIndex = stoppedQueued_.size();
        stoppedQueued_.push_back(keep);
    }
    if (Routine::Handle top = std::exchange(state->top, {})) top.destroy();
}

void RoutineScheduler::Drop(RoutineState* state) {
    state->queued = false;
    if (!state->finished) return;
    const std::size_t index = state->liveIndex;
    if (index >= stoppedQueued_.size() || stoppedQueued_[index].get() != state) return;
    auto release = std::move(stoppedQueued_[index]);
    if (index + 1 < stoppedQueued_.size()) {
        stoppedQueued_[index] = std::move(stoppedQueued_.back());
        stoppedQueued_[index]->liveIndex = index;
    }
    stoppedQueued_.pop_back();
}

void RoutineScheduler::WaitCondition(Routine::Handle leaf, std::function<bool()> predicate) {
    if (RoutineState* state = Suspend(leaf)) conditions_.push_back(Condition{state, std::move(predicate)});
}

inline void RoutineScheduler::Resume(RoutineState* state) {
    if (state->finished) return Drop(state);  // a condition's predicate may have stopped it
    state->queued = false;
    state->running = true;
    state->leaf.resume();
    state->running = false;
    if (!state->finished && (state->top.done() || state->stopRequested)) Finish(state);
}

void RoutineScheduler::TimeQueue::Push(const Entry& entry) {
    if (resuming) {
        if (!incoming.empty() && entry.Before(incomingLast)) incomingInOrder = false;
        incomingLast = entry;
        incoming.push_back(entry);
    } else if (run.empty() || !entry.Before(run.back())) {
        run.push_back(entry);
    } else {
        PushHeap(entry);
    }
}

void RoutineScheduler::TimeQueue::PushHeap(const Entry& entry) {
    heap.push_back(entry);
    std::push_heap(heap.begin(), heap.end(), HeapLater{});
}

void RoutineScheduler::TimeQueue::PopHeap() {
    std::pop_heap(heap.begin(), heap.end(), HeapLater{});
    heap.pop_back();
}

void RoutineScheduler::TimeQueue::JoinIncoming() {
    if (incoming.empty()) return;
    if (head == run.size() && incomingInOrder) {
        run.swap(incoming);
        head = 0;
    } else {
        for (const Entry& entry : incoming) Push(entry);
    }
    incoming.clear();
    incomingInOrder = true;
}

void RoutineScheduler::ResumeQueue(TimeQueue& queue, double now) {
    // Nothing but this pass takes from the run or the heap while it lasts (new waits go to
    // `incoming`), so the run is read in place.
    queue.resuming = true;
    const double limit = now + kTimeEpsilon;
    auto& run = queue.run;
    auto& heap = queue.heap;
    std::size_t next = queue.head;
    while (true) {
        const bool runDue = next < run.size() && run[next].due <= limit;
        const bool heapDue = !heap.empty() && heap.front().due <= limit;
        Entry entry;
        if (runDue && (!heapDue || !heap.front().Before(run[next]))) {
            entry = run[next++];
        } else if (heapDue) {
            entry = heap.front();
            queue.PopHeap();
        } else {
            break;
        }
        RoutineState* state = entry.state;
        if (state->finished)
            Drop(state);
        else if (BeganThisFrame(state))
            queue.Push(entry);
        else
            Resume(state);
    }
    if (next == run.size()) {
        run.clear();
        next = 0;
    } else if (next >= kRunCompactAt && next * 2 > run.size()) {
        run.erase(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(next));
        next = 0;
    }
    queue.head = next;
    queue.resuming = false;
    queue.JoinIncoming();
}

void RoutineScheduler::ResumeDue(double gameTime, double realTime) {
    ResumeQueue(gameQueue_, gameTime);
    ResumeQueue(realQueue_, realTime);

    if (!nextFrame_.empty()) {
        spareStates_.swap(nextFrame_);
        for (RoutineState* state : spareStates_) {
            if (state->finished)
                Drop(state);
            else if (BeganThisFrame(state))
                nextFrame_.push_back(state);
            else
                Resume(state);
        }
        spareStates_.clear();
    }

    if (!conditions_.empty()) {
        spareConditions_.swap(conditions_);
        for (auto& c : spareConditions_) {
            if (c.state->finished)
                Drop(c.state);
            else if (!BeganThisFrame(c.state) && c.predicate())
                Resume(c.state);
            else
                conditions_.push_back(std::move(c));
        }
        spareConditions_.clear();
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    if (endOfFrame_.empty()) return;
    spareStates_.swap(endOfFrame_);
    for (RoutineState* state : spareStates_) {
        if (state->finished)
            Drop(state);
        else
            Resume(state);
    }
    spareStates_.clear();
}

std::size_t RoutineScheduler::WaitingCount() const {
    return live_.size();
}

}  // namespace engine
