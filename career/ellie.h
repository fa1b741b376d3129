// Cheating with Ellie at the table, and her screen in the lobby.
#pragma once

int cheatWithEllie();  // 1 caught
void showCaughtCount();
