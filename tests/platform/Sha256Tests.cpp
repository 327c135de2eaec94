/*
 * Compares sha256Hex with the published digests of two short inputs.
 */
#include "platform/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Sha256, WritesTheStandardVectorsInLowerCaseHex) {
    EXPECT_EQ(lumora::platform::sha256Hex(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(lumora::platform::sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The explicit length keeps the NUL byte in the input; 32 digest bytes make 64 digits.
    EXPECT_EQ(lumora::platform::sha256Hex(std::string("\0\xff", 2)).size(), 64u);
}

}  // namespace
