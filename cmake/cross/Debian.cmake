# Cross builds with Debian's cross compilers, run under qemu-user. The file that includes this
# one sets VUZOVAZU_CROSS_TRIPLE (the compiler's prefix), VUZOVAZU_CROSS_PROCESSOR and
# VUZOVAZU_CROSS_QEMU (the emulator's name: binfmt is not registered on every machine, so
# CTest starts each program through it).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${VUZOVAZU_CROSS_PROCESSOR})
set(CMAKE_CXX_COMPILER ${VUZOVAZU_CROSS_TRIPLE}-g++)
find_program(VUZOVAZU_CROSS_EMULATOR ${VUZOVAZU_CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VUZOVAZU_CROSS_EMULATOR})
# Static, so that the emulator needs no libraries of the target installed.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Libraries and headers of the target only: the build machine's would not link.
set(CMAKE_FIND_ROOT_PATH /usr/${VUZOVAZU_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
