// Base64 (the standard alphabet, with padding) for the files a session recording carries.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

std::string base64Encode(const uint8_t* data, size_t count);
// False for anything but well-formed base64 (a length of a multiple of four, padding only at
// the end); then *out is left empty.
bool base64Decode(const std::string& text, std::vector<uint8_t>* out);
