// The expanded-memory manager as the card store sees it: a table of its answers.
#pragma once

// On this machine the card store lives in ordinary memory; the manager's answers stay a table so
// that the start-up checks and their messages can still be provoked.
struct EmsManager {
    bool present;       // the driver was found
    int version;        // packed decimal (0x40 = 4.0); 0 means the query failed
    int totalPages;     // -1 when the query failed
    int freePages;      // -1 when the query failed
    bool frameOk;       // the page-frame segment was given
    bool allocateOk;    // the 30 pages were allocated
    int mapStatus;      // 0 = the mapping succeeded
    int releaseStatus;  // 0 = the release succeeded
};

// The answers in use; starts as a manager that always succeeds.
extern EmsManager emsManager;
// The manager that always succeeds (present, 4.0, 32 pages of which 32 free, all calls 0).
extern const EmsManager EmsAlwaysReady;
