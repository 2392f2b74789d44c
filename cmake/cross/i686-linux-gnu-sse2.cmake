# 32-bit x86 with SSE2 arithmetic: the batch engine's SSE2 kernels on their other target.
set(CMAKE_CXX_FLAGS_INIT "-march=pentium4 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/i686-linux-gnu.cmake)
