/*
 * Runs started routines and wakes them at their point of the frame. Start() gives a routine a slot
 * and runs it to its first wait; the wait puts an entry in one of the queues, and ResumeDue() or
 * ResumeEndOfFrame() later continues it through Resume(). Finish() ends a routine, but a slot with
 * a queued wait is released only when a pass reaches that entry and calls Drop(). BeginFrame()
 * must come before the passes, since its sequence mark tells this frame's waits from older ones.
 */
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
        // The standard heap keeps its greatest element in front, so the order is reversed to put
        // the earliest wait there.
        return b.Before(a);
    }
};
}  // namespace

RoutineScheduler::RoutineScheduler() {
    marks_.push_back(0);
    tops_.emplace_back();
    records_.push_back(nullptr);
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Routine routine, Component* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->top = h;
    state->owner = owner;
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(marks_.size());
        marks_.push_back(0);
        tops_.emplace_back();
        records_.push_back(nullptr);
    }
    marks_[slot] = LIVE;
    tops_[slot] = h;
    records_[slot] = state.get();
    state->slot = slot;
    h.promise().state = state.get();
    h.promise().slot = slot;
    state->liveIndex = live_.size();
    live_.push_back(state);
    if (owner) {
        if (!owner->routines_)
            owner->routines_ = std::make_unique<std::vector<std::shared_ptr<RoutineState>>>();
        owner->routines_->push_back(state);
    }
    // While this mark is set Stop() only leaves a request, because a coroutine must not be
    // destroyed while it runs.
    marks_[slot] |= RUNNING;
    h.resume();
    marks_[slot] &= ~RUNNING;
    if (!state->finished && (h.done() || (marks_[slot] & STOP_ASKED))) Finish(state.get());
    return state;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->finished) return;
    if (marks_[state->slot] & RUNNING) {
        marks_[state->slot] |= STOP_ASKED;  // finished once it next suspends
        return;
    }
    Finish(state.get());
}

void RoutineScheduler::StopAll() {
    // Finish() reorders live_, so the loop works on a copy.
    auto live = live_;
    for (auto& state : live) Stop(state);
}

void RoutineScheduler::Finish(RoutineState* state) {
    if (state->finished) return;
    state->finished = true;
    // Keeps the record alive to the end of this method, after live_ and the owner's list have let
    // go of it.
    std::shared_ptr<RoutineState> keep;
    const std::size_t index = state->liveIndex;
    if (index < live_.size() && live_[index].get() == state) {
        keep = std::move(live_[index]);
        if (index + 1 < live_.size()) {
            // The last record fills the gap: with four live, finishing index 1 moves index 3
            // there.
            live_[index] = std::move(live_.back());
            live_[index]->liveIndex = index;
        }
        live_.pop_back();
    }
    if (Component* owner = state->owner; owner && owner->routines_)
        std::erase_if(*owner->routines_, [state](const auto& s) { return s.get() == state; });
    // A routine that has not ended is suspended on a wait: the slot stays taken until the queue drops it.
    const std::uint32_t slot = state->slot;
    // While an old entry is queued the slot must not be reused, or that entry would resume a
    // destroyed coroutine under the new routine's mark.
    Routine::Handle top = std::exchange(state->top, {});
    if (top && top.done())
        FreeSlot(slot);
    else
        marks_[slot] = STOPPED;
    tops_[slot] = {};
    records_[slot] = nullptr;
    // Comes last because the destructors of the coroutine's locals run here and may call the
    // scheduler again.
    if (top) top.destroy();
}

void RoutineScheduler::FreeSlot(std::uint32_t slot) {
    marks_[slot] = 0;
    tops_[slot] = {};
    records_[slot] = nullptr;
    freeSlots_.push_back(slot);
}

void RoutineScheduler::Drop(std::uint32_t slot) {
    if (marks_[slot] == STOPPED) FreeSlot(slot);
}

void RoutineScheduler::WaitCondition(Routine::Handle leaf, std::function<bool()> predicate) {
    if (const std::uint32_t slot = leaf.promise().slot)
        conditions_.push_back(Condition{Entry{0, sequence_++, leaf, slot}, std::move(predicate)});
}

inline void RoutineScheduler::Resume(const Entry& entry) {
    const std::uint32_t slot = entry.slot;
    const Routine::Handle leaf = entry.leaf;
    if (!(marks_[slot] & LIVE)) return Drop(slot);  // a condition's predicate may have stopped it
    marks_[slot] |= RUNNING;
    leaf.resume();
    // Indexed again: routines started meanwhile may have grown the tables.
    marks_[slot] &= ~RUNNING;
    // The outermost coroutine decides: a nested one that ends passes control to its parent within
    // the same resume.
    if ((marks_[slot] & STOP_ASKED) || tops_[slot].done()) Finish(records_[slot]);
}

void RoutineScheduler::TimeQueue::Push(const Entry& entry) {
    if (resuming) {
        if (!incoming.empty() && entry.Before(incoming.back())) incomingInOrder = false;
        incomingLastDue = entry.due;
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
        // Run entries are read in place (the run does not change during the pass); a copy of the
        // whole entry costs a store-to-load stall per resume.
        const Entry* entry;
        Entry popped;
        // At time 0, waits of 2 and then 1 second put the first in the run and the second in the
        // heap, so at time 1 only the heap's is due. Equal times go by sequence.
        if (runDue && (!heapDue || !heap.front().Before(run[next]))) {
            entry = &run[next++];
        } else if (heapDue) {
            popped = heap.front();
            queue.PopHeap();
            entry = &popped;
        } else {
            break;
        }
        // A zero wait begun earlier in this frame is already due; Push() then sets it aside in
        // incoming for a later pass.
        if (!(marks_[entry->slot] & LIVE))
            Drop(entry->slot);
        else if (BeganThisFrame(*entry))
            queue.Push(*entry);
        else
            Resume(*entry);
    }
    if (next == run.size()) {
        run.clear();
        next = 0;
    } else if (next >= kRunCompactAt && next * 2 > run.size()) {
        // With 1024 entries read, a run of 2047 is cut but one of 2048 is not, so fewer entries
        // are moved than are dropped.
        run.erase(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(next));
        next = 0;
    }
    queue.head = next;
    // Must be false before JoinIncoming(), whose Push() calls would otherwise append to the list
    // being looped over.
    queue.resuming = false;
    if (!queue.incoming.empty()) queue.JoinIncoming();
}

void RoutineScheduler::ResumeDue(double gameTime, double realTime) {
    if (!gameQueue_.Idle()) ResumeQueue(gameQueue_, gameTime);
    if (!realQueue_.Idle()) ResumeQueue(realQueue_, realTime);

    if (!nextFrame_.empty()) {
        // Waits begun by the resumed routines go into the emptied nextFrame_, not the list being
        // read.
        spareEntries_.swap(nextFrame_);
        for (const Entry& entry : spareEntries_) {
            if (!(marks_[entry.slot] & LIVE))
                Drop(entry.slot);
            else if (BeganThisFrame(entry))
                nextFrame_.push_back(entry);
            else
                Resume(entry);
        }
        spareEntries_.clear();
    }

    if (!conditions_.empty()) {
        spareConditions_.swap(conditions_);
        for (auto& c : spareConditions_) {
            // A wait that began this frame goes back without its predicate being called here; one
            // whose predicate is false goes back too.
            if (!(marks_[c.entry.slot] & LIVE))
                Drop(c.entry.slot);
            else if (!BeganThisFrame(c.entry) && c.predicate())
                Resume(c.entry);
            else
                conditions_.push_back(std::move(c));
        }
        spareConditions_.clear();
    }
}

// There is no test for the current frame, so a wait begun earlier in the frame ends with it, while
// one begun during this pass stays for the next.
void RoutineScheduler::ResumeEndOfFrame() {
    if (endOfFrame_.empty()) return;
    spareEntries_.swap(endOfFrame_);
    for (const Entry& entry : spareEntries_) {
        if (!(marks_[entry.slot] & LIVE))
            Drop(entry.slot);
        else
            Resume(entry);
    }
    spareEntries_.clear();
}

// Counts started routines that have not finished, running ones included.
std::size_t RoutineScheduler::WaitingCount() const {
    return live_.size();
}

}  // namespace engine
