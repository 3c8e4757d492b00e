// SPDX-License-Identifier: MIT
#pragma once

namespace zol {

// A colour as the layout tables and the builder's rules give it: red, green and blue from 0 to
// 255, or kSystemColour for the platform's own colour of the control's role.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool system = false;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kSystemColour{.system = true};

constexpr Rgb rgb(int red, int green, int blue) {
    return {red, green, blue};
}

} // namespace zol
