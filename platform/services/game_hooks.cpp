// What the game lends the platform for its backends: the text painter of the window's cards and the career check of the page's import.
#include "platform/platform.h"

namespace {

// Set by main(), in one record (platformReset sets both to none).
struct GameHooks {
    TextPainter textPainter = nullptr;
    CareerCheck careerCheck = nullptr;
};

GameHooks lent;

}  // namespace

void platformSetTextPainter(TextPainter painter) { lent.textPainter = painter; }
TextPainter platformTextPainter() { return lent.textPainter; }

void platformSetCareerCheck(CareerCheck check) { lent.careerCheck = check; }
CareerCheck platformCareerCheck() { return lent.careerCheck; }
