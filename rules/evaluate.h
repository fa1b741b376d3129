// Hand evaluation: each seat's score and its keep marks for the exchange.
#pragma once

void evaluateHand(int seat);
