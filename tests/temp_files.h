// A fixture for tests that write their own small files: a fresh temporary folder, emptied and removed after the test.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/os/os.h"

class TempFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = osMakeTempFolder("pokerfiles");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override {
        for (const std::string& f : written) std::remove(f.c_str());
        rmdir(folder.c_str());
    }
    // Writes the bytes as a file of the folder; returns its path.
    std::string write(const char* name, const std::vector<uint8_t>& data) {
        std::string path = folder + "/" + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        if (!f) return path;
        if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
        written.push_back(path);
        return path;
    }
    std::string folder;
    std::vector<std::string> written;
};
