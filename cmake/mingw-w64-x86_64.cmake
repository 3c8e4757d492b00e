# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers (the POSIX thread model,
# which C++ threads and the toolkit need). Used to build the toolkit for Windows and, through
# the toolkit's own toolchain file that chains to this one, ZOL itself.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(zol_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${zol_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${zol_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${zol_mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${zol_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
