// Picture files: compressed RPK pictures and raw PIC pictures.
#include "media/picture.h"

void loadPicture(int, int, const char*, int) {}  // TODO
void loadRawPicture(int, const char*) {}  // TODO
long decodePicture(const uint8_t*, long, uint8_t*) { return 0; }  // TODO
