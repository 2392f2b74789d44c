# IBM Z: big-endian.
set(VUZOVAZU_CROSS_TRIPLE s390x-linux-gnu)
set(VUZOVAZU_CROSS_PROCESSOR s390x)
set(VUZOVAZU_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
