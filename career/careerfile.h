// The career file and saved games: 660 bytes, field by field, little-endian.
#pragma once
#include <cstdint>

constexpr int CareerFileSize = 660;

// Serialises the career fields of the game record into out (660 bytes).
void encodeCareer(uint8_t* out);
// Checks and applies a career image of len bytes (len may be short); returns false and changes
// nothing when the image is refused.
bool decodeCareer(const uint8_t* data, long len);
// Whether len bytes are a whole career file that the loader takes: 660 bytes, every block sound.
bool careerImageSound(const uint8_t* data, long len);

// Writes the career under this name; false when it could not be written (the reason is on
// stderr, any old file is left as it was).
bool saveCareer(const char* fileName);
// Tells the player on the screen that the last save failed: "SPEICHERN FEHLGESCHLAGEN" and, on a
// second line, why (the disk full, no permission, read-only), clicked away.
void showSaveFailed();
void loadCareer(const char* fileName);
