// The career file and saved games: 660 bytes, field by field, little-endian.
#include "career/careerfile.h"

void encodeCareer(uint8_t* out) { for (int i = 0; i < CareerFileSize; ++i) out[i] = 0; }  // TODO
bool decodeCareer(const uint8_t*, long) { return false; }  // TODO
void saveCareer(const char*) {}  // TODO
void loadCareer(const char*) {}  // TODO
