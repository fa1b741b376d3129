// The click areas of every screen, once: the screens test their clicks here, artgen lays each button's picture on them.
#pragma once
#include <cstdint>

#include "platform/platform.h"  // HotSpot, SpotWalk: the keyboard and a controller walk these tables too

constexpr bool hotSpotHolds(const HotSpot& s, int x, int y) {
    return x >= s.x0 && x <= s.x1 && y >= s.y0 && y <= s.y1;
}

// A screen's hot-spots are tested in the order of its table and the first that holds the point
// wins; -1 when none does (such a click is ignored, or the screen says what it does).
constexpr int hotSpotAt(const HotSpot* spots, int count, int x, int y) {
    for (int i = 0; i < count; ++i)
        if (hotSpotHolds(spots[i], x, y)) return i;
    return -1;
}

// The hot-spot of a table that holds the last click (mouseX, mouseY after waitClick), or -1.
int clickedSpot(const HotSpot* spots, int count);

// The walks of the keyboard and a controller (platform.h): each screen's stops beside its table.
// A screen read with a click anywhere (a story picture, the showdown, a statement) has none.
constexpr SpotWalk ClickAnywhere = {nullptr, 0, -1};

// The start: a new career or the one in the career file ("POK96.RPK").
enum CareerChoiceSpot : int { ChoiceNewCareer, ChoiceGoOn, CareerChoiceSpotCount };
constexpr HotSpot CareerChoiceSpots[CareerChoiceSpotCount] = {
    {76, 153, 245, 169},  // a new career
    {76, 175, 245, 191},  // go on with the existing one
};
constexpr SpotWalk CareerChoiceWalk = {CareerChoiceSpots, CareerChoiceSpotCount, -1};

// The lobby ("POK8.RPK", "POK9.RPK"): Ellie's picture at the left, the duel corner at the right,
// the three buttons along the bottom.
enum LobbySpot : int { LobbyEllie, LobbyDuel, LobbyPlay, LobbyChangeBar, LobbyMenu, LobbySpotCount };
constexpr HotSpot LobbySpots[LobbySpotCount] = {
    {4, 99, 50, 156},     // Ellie: how often the player was caught
    {271, 99, 319, 156},  // the duel corner
    {16, 180, 107, 194},  // play a hand
    {111, 180, 202, 194}, // change bar
    {206, 180, 297, 194}, // the main menu
};
// A secret, not drawn: in bar 4 this one pixel switches the hidden mode (tested after the duel).
constexpr HotSpot LobbyHiddenSwitch = {83, 0, 83, 0};
// The first stop is the play button, where a player starts; the secret switch is none.
constexpr HotSpot LobbyStops[LobbySpotCount] = {
    LobbySpots[LobbyPlay], LobbySpots[LobbyChangeBar], LobbySpots[LobbyMenu], LobbySpots[LobbyEllie], LobbySpots[LobbyDuel],
};
constexpr SpotWalk LobbyWalk = {LobbyStops, LobbySpotCount, 2};  // Start: the main menu

// The table ("POK2.RPK"): the three action buttons on the rail, Ellie in the lower right corner.
enum TableSpot : int { TableLeftButton, TableMiddleButton, TableRightButton, TableEllie, TableSpotCount };
constexpr HotSpot TableSpots[TableSpotCount] = {
    {4, 96, 77, 112},
    {82, 96, 157, 112},
    {162, 96, 235, 112},
    {296, 161, 319, 199},
};
// The table as the phase draws it: only the action buttons that take a click are stops (bit 1
// the left, 2 the middle, 4 the right; the joining round's blank middle, the exchange's "pass
// not possible" and a spent raise are none), and Ellie unless she is barred. Clicks are tested
// against TableSpots all the same.
struct TableStopList {
    HotSpot stops[TableSpotCount];
    int count;
};
constexpr TableStopList tableStopList(int buttons, bool ellie) {
    TableStopList list = {};
    for (int b = 0; b < 3; ++b)
        if (buttons & (1 << b)) list.stops[list.count++] = TableSpots[TableLeftButton + b];
    if (ellie) list.stops[list.count++] = TableSpots[TableEllie];
    return list;
}
constexpr TableStopList TableStopLists[16] = {
    tableStopList(0, false), tableStopList(1, false), tableStopList(2, false), tableStopList(3, false),
    tableStopList(4, false), tableStopList(5, false), tableStopList(6, false), tableStopList(7, false),
    tableStopList(0, true),  tableStopList(1, true),  tableStopList(2, true),  tableStopList(3, true),
    tableStopList(4, true),  tableStopList(5, true),  tableStopList(6, true),  tableStopList(7, true),
};
constexpr SpotWalk tableWalk(int buttons, bool ellie) {
    const TableStopList& list = TableStopLists[(buttons & 7) | (ellie ? 8 : 0)];
    return {list.stops, list.count, -1};
}
constexpr SpotWalk TableWalk = tableWalk(7, true);  // every button and Ellie

// The chip row, pasted over the button rail while the player chooses a bet: chip b (0..13) is
// entry b, 21 pixels wide, the last cut at x 292; x 293..300 is a gap; then the confirm field.
enum ChipRowSpot : int { ChipRowLastChip = 13, ChipRowConfirm, ChipRowSpotCount };
constexpr HotSpot ChipRowSpots[ChipRowSpotCount] = {
    {0, 96, 20, 113},    {21, 96, 41, 113},   {42, 96, 62, 113},   {63, 96, 83, 113},
    {84, 96, 104, 113},  {105, 96, 125, 113}, {126, 96, 146, 113}, {147, 96, 167, 113},
    {168, 96, 188, 113}, {189, 96, 209, 113}, {210, 96, 230, 113}, {231, 96, 251, 113},
    {252, 96, 272, 113}, {273, 96, 292, 113},
    {301, 96, 319, 113},  // confirm
};
constexpr SpotWalk ChipRowWalk = {ChipRowSpots, ChipRowSpotCount, -1};

// The player's exchange ("POK5.RPK"): the cloth where the five cards lie, a click there marks
// the card of its column ((x - 35) / 50); the done button.
enum ExchangeSpot : int { ExchangeCards, ExchangeDone, ExchangeSpotCount };
constexpr HotSpot ExchangeSpots[ExchangeSpotCount] = {
    {36, 10, 284, 82},
    {20, 171, 94, 187},
};
// Each card is a stop of its own: the cloth's column (x - 35) / 50 within it, then the done button.
constexpr HotSpot exchangeCardStop(int slot) {
    const int x0 = 35 + 50 * slot, x1 = 84 + 50 * slot;
    const HotSpot& cloth = ExchangeSpots[ExchangeCards];
    return {static_cast<int16_t>(x0 < cloth.x0 ? cloth.x0 : x0), cloth.y0,
            static_cast<int16_t>(x1 > cloth.x1 ? cloth.x1 : x1), cloth.y1};
}
constexpr HotSpot ExchangeStops[6] = {
    exchangeCardStop(0), exchangeCardStop(1), exchangeCardStop(2), exchangeCardStop(3), exchangeCardStop(4),
    ExchangeSpots[ExchangeDone],
};
constexpr SpotWalk ExchangeWalk = {ExchangeStops, 6, -1};

// The main menu ("POK92.RPK"); a right click anywhere goes back before these are tested.
enum MenuSpot : int { MenuRestart, MenuLoad, MenuSave, MenuRanking, MenuStatistics, MenuQuit, MenuSpotCount };
constexpr HotSpot MenuSpots[MenuSpotCount] = {
    {113, 118, 186, 135},
    {25, 145, 63, 171},
    {67, 145, 99, 171},
    {106, 145, 189, 171},
    {193, 145, 232, 171},
    {236, 145, 268, 171},
};
constexpr SpotWalk MenuWalk = {MenuSpots, MenuSpotCount, -1};
// A secret, not drawn: a right click on this pixel in the hidden mode fills the purse.
constexpr HotSpot MenuHiddenGift = {0, 0, 0, 0};

// Ellie under the table ("POK14.RPK"): the player's slot and Ellie's slot stepped up and down,
// the exit, the swap. Any other click leaves as the exit does.
enum EllieSpot : int {
    EllieMyCardUp, EllieMyCardDown, EllieHerCardUp, EllieHerCardDown, EllieExit, EllieSwap,
    EllieSpotCount
};
constexpr HotSpot EllieSpots[EllieSpotCount] = {
    {235, 124, 249, 138},
    {253, 124, 266, 138},
    {123, 124, 138, 138},
    {142, 124, 158, 138},
    {271, 124, 284, 138},
    {123, 179, 169, 199},
};
// In the order a player reads the panel: Ellie's card at the left, the player's, the exit, the swap under them.
constexpr HotSpot EllieStops[EllieSpotCount] = {
    EllieSpots[EllieHerCardUp], EllieSpots[EllieHerCardDown], EllieSpots[EllieMyCardUp],
    EllieSpots[EllieMyCardDown], EllieSpots[EllieExit],       EllieSpots[EllieSwap],
};
constexpr SpotWalk EllieWalk = {EllieStops, EllieSpotCount, -1};

// The card-draw offer ("POK99.PIC").
enum OfferSpot : int { OfferAccept, OfferDecline, OfferSpotCount };
constexpr HotSpot OfferSpots[OfferSpotCount] = {
    {142, 90, 306, 105},
    {142, 112, 306, 126},
};
constexpr SpotWalk OfferWalk = {OfferSpots, OfferSpotCount, -1};

// The card-draw deal screen ("POK65.RPK"); a right click leaves before these are tested.
enum DrawDecisionSpot : int { DecisionDrawCard, DecisionGiveUp, DrawDecisionSpotCount };
constexpr HotSpot DrawDecisionSpots[DrawDecisionSpotCount] = {
    {52, 90, 128, 106},
    {189, 90, 264, 106},
};
constexpr SpotWalk DrawDecisionWalk = {DrawDecisionSpots, DrawDecisionSpotCount, -1};

// The card-draw pick screen ("POK62.RPK"): the last back of the fan, wider than the others, and the fan,
// where back (x - 4) / 8 is picked.
enum PickSpot : int { PickLastBack, PickFan, PickSpotCount };
constexpr HotSpot PickSpots[PickSpotCount] = {
    {253, 10, 311, 97},
    {5, 10, 251, 97},
};
// Every back of the fan is a stop, left to right, the wider last one at the end.
constexpr int PickFanBacks = (PickSpots[PickFan].x1 - 4) / 8 + 1;
struct PickStopList {
    HotSpot stops[PickFanBacks + 1];
};
constexpr PickStopList pickStopList() {
    PickStopList list = {};
    const HotSpot& fan = PickSpots[PickFan];
    for (int b = 0; b < PickFanBacks; ++b) {
        const int x0 = 4 + 8 * b, x1 = 11 + 8 * b;
        list.stops[b] = {static_cast<int16_t>(x0 < fan.x0 ? fan.x0 : x0), fan.y0,
                         static_cast<int16_t>(x1 > fan.x1 ? fan.x1 : x1), fan.y1};
    }
    list.stops[PickFanBacks] = PickSpots[PickLastBack];
    return list;
}
constexpr PickStopList PickStops = pickStopList();
constexpr SpotWalk PickWalk = {PickStops.stops, PickFanBacks + 1, -1};

// The dice duel ("POK70A.RPK"): where each die comes to rest; entry b is die b.
constexpr int DuelDieCount = 3;
constexpr HotSpot DuelDieSpots[DuelDieCount] = {
    {168, 99, 210, 133},
    {220, 108, 256, 143},
    {262, 120, 298, 151},
};
constexpr SpotWalk DuelWalk = {DuelDieSpots, DuelDieCount, -1};

// The file chooser ("FILKIT1.PIC"): the list (row (y - 30) / 11), the six scroll buttons, the
// button row. The field for a new name counts only when saving.
enum ChooserSpot : int {
    ChooserList, ChooserOneUp, ChooserPageUp, ChooserFirstPage, ChooserLastPage, ChooserPageDown,
    ChooserOneDown, ChooserCancel, ChooserOk, ChooserNew, ChooserSpotCount
};
constexpr HotSpot ChooserSpots[ChooserSpotCount] = {
    {18, 31, 194, 94},
    {205, 20, 217, 28},
    {205, 30, 217, 38},
    {205, 41, 217, 49},
    {205, 75, 217, 83},
    {205, 86, 217, 94},
    {205, 97, 217, 104},
    {188, 124, 241, 136},
    {7, 124, 59, 136},
    {63, 124, 115, 136},
};
// The button row's fourth field: drawn as an inactive button, it takes no click.
constexpr HotSpot ChooserBlankField = {120, 124, 172, 136};

// The list's six rows (row (y - 30) / 11) are stops of their own, then the scroll buttons from the
// top, then the button row from the left; the field for a new name only when saving.
constexpr HotSpot chooserRowStop(int row) {
    const int y0 = 30 + 11 * row, y1 = 40 + 11 * row;
    const HotSpot& list = ChooserSpots[ChooserList];
    return {list.x0, static_cast<int16_t>(y0 < list.y0 ? list.y0 : y0), list.x1,
            static_cast<int16_t>(y1 > list.y1 ? list.y1 : y1)};
}
constexpr HotSpot ChooserSaveStops[15] = {
    chooserRowStop(0), chooserRowStop(1), chooserRowStop(2), chooserRowStop(3), chooserRowStop(4), chooserRowStop(5),
    ChooserSpots[ChooserOneUp], ChooserSpots[ChooserPageUp], ChooserSpots[ChooserFirstPage],
    ChooserSpots[ChooserLastPage], ChooserSpots[ChooserPageDown], ChooserSpots[ChooserOneDown],
    ChooserSpots[ChooserOk], ChooserSpots[ChooserNew], ChooserSpots[ChooserCancel],
};
constexpr HotSpot ChooserLoadStops[14] = {
    chooserRowStop(0), chooserRowStop(1), chooserRowStop(2), chooserRowStop(3), chooserRowStop(4), chooserRowStop(5),
    ChooserSpots[ChooserOneUp], ChooserSpots[ChooserPageUp], ChooserSpots[ChooserFirstPage],
    ChooserSpots[ChooserLastPage], ChooserSpots[ChooserPageDown], ChooserSpots[ChooserOneDown],
    ChooserSpots[ChooserOk], ChooserSpots[ChooserCancel],
};
constexpr SpotWalk ChooserSaveWalk = {ChooserSaveStops, 15, -1};
constexpr SpotWalk ChooserLoadWalk = {ChooserLoadStops, 14, -1};
