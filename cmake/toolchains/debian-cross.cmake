# A cross build with Debian's cross compiler and the multiarch -dev packages of the target's
# architecture; its programs run under qemu's user-mode emulator. The including file sets
# PANTRY_CROSS_TRIPLE (the GNU triple) and CMAKE_SYSTEM_PROCESSOR, which names the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${PANTRY_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${PANTRY_CROSS_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${PANTRY_CROSS_TRIPLE})
# The libraries live in the host's own root, under /usr/lib/<triple>: tests and test discovery
# run through the emulator, which finds the target's loader and libraries there.
find_program(PANTRY_CROSS_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR}-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PANTRY_CROSS_EMULATOR})
# pkg-config reads the target's .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${PANTRY_CROSS_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
