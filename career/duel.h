// The dice duel the player can ask for in the lobby.
#pragma once

void diceDuel();
void rollDie(int die, int value);
int pickDie();
int opponentPickDie();
