// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The colours the lesson's letters are drawn in, as ARGB: the same on the
// pictures the generator makes and on what the program draws itself, so
// that a letter written on the Writing pad looks like the one on its page.
namespace lesson::palette {

inline constexpr std::uint32_t kPaper = 0xfffffdf6;
inline constexpr std::uint32_t kInk = 0xff222222;
// A letter where it is taught, and a stroke written right.
inline constexpr std::uint32_t kLetterBlue = 0xff154cc9;
// Frames and guide lines.
inline constexpr std::uint32_t kFrame = 0xffb8c8c8;

}  // namespace lesson::palette
