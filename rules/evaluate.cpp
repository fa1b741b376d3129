// Hand evaluation: a seat's score and the keep marks its exchange follows.
#include "rules/evaluate.h"

#include "game/record.h"

void evaluateHand(int seat) {  // TODO
    game.handScore[seat] = 0;
}
