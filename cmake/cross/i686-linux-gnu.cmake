# Debian's i386 port as Debian builds it: the compiler's own defaults, x87 floating point
# without SSE2.
set(VUZOVAZU_CROSS_TRIPLE i686-linux-gnu)
set(VUZOVAZU_CROSS_PROCESSOR i686)
set(VUZOVAZU_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
