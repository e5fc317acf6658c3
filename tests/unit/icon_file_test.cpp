// SPDX-License-Identifier: MIT
// The Windows icon file: the sizes the shell and the about window pick from.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace {

struct IconEntry {
  int size = 0;  // width and height, in pixels
  int colourCount = 0;
  int bitsPerPixel = 0;
};

std::uint32_t Little(const std::vector<unsigned char>& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes.at(at + i);
  return value;
}

// The directory of an .ico file, by size.
std::map<int, IconEntry> ReadIconDirectory(const char* path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
  std::map<int, IconEntry> entries;
  if (bytes.size() < 6 || Little(bytes, 2, 2) != 1) return entries;  // type 1 is an icon
  const std::uint32_t count = Little(bytes, 4, 2);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = 6 + 16 * i;
    IconEntry entry;
    entry.size = bytes.at(at) == 0 ? 256 : bytes.at(at);  // 256 is written as 0
    entry.colourCount = bytes.at(at + 2);
    entry.bitsPerPixel = static_cast<int>(Little(bytes, at + 6, 2));
    const std::uint32_t length = Little(bytes, at + 8, 4);
    const std::uint32_t offset = Little(bytes, at + 12, 4);
    EXPECT_LE(std::uint64_t{offset} + length, bytes.size())
        << "image " << i << " runs past the end";
    entries[entry.size] = entry;
  }
  return entries;
}

TEST(IconFile, CarriesTheShellSizesAndTheSixteenColourPicture) {
  const auto entries = ReadIconDirectory(QUORVEL_ICON_FILE);
  std::vector<int> sizes;
  for (const auto& [size, entry] : entries) sizes.push_back(size);
  EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 256}));
  // The about window shows the 32 x 32 picture, which stays in 16 colours.
  ASSERT_TRUE(entries.count(32));
  EXPECT_EQ(entries.at(32).colourCount, 16);
  EXPECT_EQ(entries.at(32).bitsPerPixel, 4);
  for (int size : {16, 48, 256}) {
    ASSERT_TRUE(entries.count(size));
    EXPECT_EQ(entries.at(size).bitsPerPixel, 32) << size << " px";
  }
}

}  // namespace
