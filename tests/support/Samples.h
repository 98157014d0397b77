#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The bytes of small files made up for a test.
namespace kabbit::Samples {

/// `argb` lists the pixels row by row, or holds one colour for all of them.
std::string Png(int width, int height, const std::vector<std::uint32_t>& argb);
/// A mono sine tone at half the full level.
std::string Wav(double seconds, double hertz = 440);
std::string Zip(const std::map<std::string, std::string>& files);

}  // namespace kabbit::Samples
