// The player's card exchange screen.
#pragma once

void exchangeScreen();
