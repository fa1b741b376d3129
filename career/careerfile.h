// The career file and saved games: 660 bytes, field by field, little-endian.
#pragma once
#include <cstdint>

constexpr int CareerFileSize = 660;

// Serialises the career fields of the game record into out (660 bytes).
void encodeCareer(uint8_t* out);
// Checks and applies a career image of len bytes (len may be short); returns false and changes
// nothing when the image is refused.
bool decodeCareer(const uint8_t* data, long len);

void saveCareer(const char* fileName);
void loadCareer(const char* fileName);
