#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

namespace {
// Accumulated frame deltas are not exact; a wait due within this margin is due.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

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
        if (!owner->routines_) owner->routines_ = std::make_unique<std::vector<std::shared_ptr<RoutineState>>>();
        owner->routines_->push_back(state);
    }
    state->running = true;
    h.resume();
    state->running = false;
    if (h.done() || state->stopRequested) Finish(state);
    return state;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->finished) return;
    if (state->running) {
        state->stopRequested = true;  // finished once it next suspends
        return;
    }
    Finish(state);
}

void RoutineScheduler::StopAll() {
    auto live = live_;
    for (auto& state : live) Stop(state);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    if (state->finished) return;
    state->finished = true;
    auto keep = state;
    if (Component* owner = state->owner; owner && owner->routines_) std::erase(*owner->routines_, state);
    const std::size_t index = state->liveIndex;
    if (index < live_.size() && live_[index] == state) {
        live_[index] = std::move(live_.back());
        live_[index]->liveIndex = index;
        live_.pop_back();
    }
    if (Routine::Handle top = std::exchange(state->top, {})) top.destroy();
}

RoutineScheduler::Entry RoutineScheduler::MakeEntry(Routine::Handle leaf, double due) {
    RoutineState* raw = leaf.promise().state;
    Entry entry;
    entry.due = due;
    entry.sequence = sequence_++;
    entry.frame = frame_;
    entry.leaf = leaf;
    if (raw) {
        entry.state = raw->shared_from_this();
        entry.token = ++raw->waitToken;
    }
    return entry;
}

void RoutineScheduler::TimeQueue::Push(Entry entry) {
    if (resuming) {
        incoming.push_back(std::move(entry));
        return;
    }
    heap.push_back(std::move(entry));
    std::push_heap(heap.begin(), heap.end(), Later{});
}

void RoutineScheduler::WaitGame(Routine::Handle leaf, double due) { gameQueue_.Push(MakeEntry(leaf, due)); }
void RoutineScheduler::WaitReal(Routine::Handle leaf, double due) { realQueue_.Push(MakeEntry(leaf, due)); }
void RoutineScheduler::WaitNextFrame(Routine::Handle leaf) { nextFrame_.push_back(MakeEntry(leaf, 0)); }
void RoutineScheduler::WaitEndOfFrame(Routine::Handle leaf) { endOfFrame_.push_back(MakeEntry(leaf, 0)); }
void RoutineScheduler::WaitCondition(Routine::Handle leaf, std::function<bool()> predicate) {
    conditions_.push_back(Condition{MakeEntry(leaf, 0), std::move(predicate)});
}

void RoutineScheduler::Resume(const Entry& entry) {
    RoutineState* state = entry.state.get();
    if (!state || state->finished || state->waitToken != entry.token) return;
    state->running = true;
    entry.leaf.resume();
    state->running = false;
    if (!state->finished && (state->top.done() || state->stopRequested)) Finish(entry.state);
}

void RoutineScheduler::ResumeQueue(TimeQueue& queue, double now, std::int64_t frame) {
    queue.resuming = true;
    auto& heap = queue.heap;
    while (!heap.empty() && heap.front().due <= now + kTimeEpsilon) {
        std::pop_heap(heap.begin(), heap.end(), Later{});
        Entry entry = std::move(heap.back());
        heap.pop_back();
        if (entry.frame >= frame) queue.incoming.push_back(std::move(entry));  // started waiting this frame
        else Resume(entry);
    }
    queue.resuming = false;
    for (auto& entry : queue.incoming) {
        heap.push_back(std::move(entry));
        std::push_heap(heap.begin(), heap.end(), Later{});
    }
    queue.incoming.clear();
}

void RoutineScheduler::ResumeDue(double gameTime, double realTime, std::int64_t frame) {
    frame_ = frame;
    ResumeQueue(gameQueue_, gameTime, frame);
    ResumeQueue(realQueue_, realTime, frame);

    if (!nextFrame_.empty()) {
        std::vector<Entry> next;
        next.swap(nextFrame_);
        for (auto& entry : next) {
            if (entry.frame >= frame) nextFrame_.push_back(std::move(entry));
            else Resume(entry);
        }
    }

    if (!conditions_.empty()) {
        std::vector<Condition> conditions;
        conditions.swap(conditions_);
        for (auto& c : conditions) {
            if (!c.entry.state || c.entry.state->finished) continue;
            if (c.entry.frame < frame && c.predicate()) Resume(c.entry);
            else conditions_.push_back(std::move(c));
        }
    }
}

void RoutineScheduler::ResumeEndOfFrame(std::int64_t frame) {
    frame_ = frame;
    if (endOfFrame_.empty()) return;
    std::vector<Entry> due;
    due.swap(endOfFrame_);
    for (auto& entry : due) Resume(entry);
}

std::size_t RoutineScheduler::WaitingCount() const { return live_.size(); }

}  // namespace engine
