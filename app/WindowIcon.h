#pragma once

// The window's icon, compiled in as pixels (see IconToPixels.cpp). Desktops take the icon
// of the menu, the dock and the task switcher from the installed icon theme by the desktop
// entry; the window's own icon is what a window manager draws in its title bar and its
// Alt+Tab list, where these sizes are all it uses.

#include <QIcon>

#include <array>
#include <cstdint>

namespace vuzovazu {

inline constexpr std::size_t WindowIconSizeCount = 4; // 16, 24, 32 and 48 pixels

struct TIconPixels {
    int Size;
    const std::uint32_t* Argb; // Size * Size pixels, 0xAARRGGBB, not premultiplied
};

extern const std::array<TIconPixels, WindowIconSizeCount> WindowIconPixels;

QIcon WindowIcon();

} // namespace vuzovazu
