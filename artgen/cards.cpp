// The card pictures: 52 playing cards, three extra pictures and two backs in nineteen card files.
#include "artgen/art.h"

namespace {

const char* const CardFiles[19] = {
    "2KPH.PEM", "2KA3KP.PEM", "3HKA4K.PEM", "4PHKA.PEM", "5KPH.PEM", "5KA6KP.PEM", "6HKA7K.PEM",
    "7PHKA.PEM", "8KPH.PEM", "8KA9KP.PEM", "9HKA10K.PEM", "10PHKA.PEM", "BKPH.PEM", "BKADKP.PEM",
    "DHKAKOK.PEM", "KOPHKA.PEM", "ASSKPH.PEM", "ASSKAJ12.PEM", "J3R12.PEM"};

bool writeCardFile(const std::string& path, int file) {
    return writePem(path, cardPicture(file * 3), cardPicture(file * 3 + 1), cardPicture(file * 3 + 2));
}

struct Registrar {
    Registrar() {
        for (int i = 0; i < 19; ++i) registerFile(CardFiles[i], writeCardFile, i);
    }
} registrar;

}  // namespace

// TODO: the card faces
Canvas cardPicture(int code) {
    Canvas c = makeCanvas(CardW, CardH, 0);
    fillRoundRect(c, 0, 0, CardW, CardH, 3, code >= 55 ? rampColour(RampBlue, 6) : rampColour(RampCard, 15));
    return c;
}

void drawCard(Canvas& c, int code, int x, int y) {
    Canvas card = cardPicture(code);
    blitTransparent(card, 0, 0, CardW, CardH, c, x, y);
}
