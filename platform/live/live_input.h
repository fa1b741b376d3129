// What the window and the browser share: the keyboard buffer, the mouse driver's view, input waits, pacing, the time of day.
#pragma once
#include <cstdint>
#include <ctime>

#include "platform/os/os.h"
#include "platform/platform.h"

// The BIOS keyboard buffer of PC codes (an extended key is a 0 and its scan code), oldest first.
struct KeyBuffer {
    int codes[64];
    int head;
    int count;
};

// A full buffer drops the key, as the BIOS does.
inline void keyBufferPush(KeyBuffer* b, int code) {
    constexpr int Size = static_cast<int>(sizeof b->codes / sizeof b->codes[0]);
    if (b->count >= Size) return;
    b->codes[(b->head + b->count) % Size] = code & 0xFF;
    ++b->count;
}

// The oldest key; the buffer must hold one.
inline int keyBufferPop(KeyBuffer* b) {
    constexpr int Size = static_cast<int>(sizeof b->codes / sizeof b->codes[0]);
    const int c = b->codes[b->head];
    b->head = (b->head + 1) % Size;
    --b->count;
    return c;
}

inline void keyBufferClear(KeyBuffer* b) { b->head = b->count = 0; }

// A frame's deadline continuing the previous one, so that an animation keeps its 70 Hz; a chain
// that lags more than catchUp behind (or runs that far ahead) starts afresh from now.
template <typename Time>
Time chainDeadline(Time* chain, Time now, Time step, Time catchUp) {
    if (*chain == 0 || now > *chain + catchUp || now + catchUp + step < *chain) *chain = now;
    *chain += step;
    return *chain;
}

// A text entry polls for keys and blinks its marker meanwhile: once no key has come for a while,
// the screen may be shown less often, which makes the wait for a key cost next to nothing.
template <typename Time>
struct KeyPolling {
    Time idleSince;  // polled in vain since then (0: not polling)
    Time polledAt;   // ... and last polled then
};

template <typename Time>
void keyPolled(KeyPolling<Time>* p, Time now, bool keyWaiting) {
    if (keyWaiting) {
        p->idleSince = 0;  // what the key changes is shown at once
        return;
    }
    p->polledAt = now;
    if (p->idleSince == 0) p->idleSince = now;
}

// True while the polling goes on and has found nothing for longer than after: the screens after
// the entry are shown at the full rate again.
template <typename Time>
bool keyPollingIdle(const KeyPolling<Time>& p, Time now, Time after) {
    return p.idleSince != 0 && now - p.idleSince > after && now - p.polledAt < after / 5;
}

// The local time of day in milliseconds since midnight, as the BIOS clock counts it.
inline uint32_t localTimeOfDayMs() { return osTimeOfDayMs(); }

// The mouse driver's view as the game reads it: the arrow's column 0..639 and row 0..199, the
// buttons held, and for how many more reads a fresh press is kept.
struct MouseView {
    int column;
    int row;
    int held;
    int pressReadsLeft;
};

// A fresh press is kept for the game's next two reads: a poll between press and let-go sees it.
inline void mouseViewRead(MouseView* m, int* column, int* row, int* buttons) {
    *column = m->column;
    *row = m->row;
    *buttons = m->held;
    if (m->pressReadsLeft > 0) --m->pressReadsLeft;
}

// Whether a wait for input (want: WantClick, WantKey) has what it waits for: the mouse changed
// (changed) or a key is waiting.
inline bool inputArrived(int want, bool changed, const KeyBuffer& keys) {
    return changed || ((want & WantKey) && keys.count > 0);
}

// The start of a wait for input: true when what it waits for is there already. A press taken
// while the game was busy, and not read yet, is news: dropping it here would lose the click (its
// release is next in the queue). applyMouse moves the queued mouse events into the view and sets
// *changed when they change it.
inline bool inputWaitBegins(int want, MouseView* m, bool* changed, const KeyBuffer& keys, void (*applyMouse)()) {
    if ((want & WantClick) && m->pressReadsLeft == 2) return true;
    m->pressReadsLeft = 0;
    *changed = false;
    applyMouse();
    return inputArrived(want, *changed, keys);
}
