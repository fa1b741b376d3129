// The card-draw side game offered now and then in the lobby.
#pragma once

void cardDrawGame();
