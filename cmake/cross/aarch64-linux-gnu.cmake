# 64-bit Arm: fused multiply-add in the base instruction set.
set(VUZOVAZU_CROSS_TRIPLE aarch64-linux-gnu)
set(VUZOVAZU_CROSS_PROCESSOR aarch64)
set(VUZOVAZU_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
