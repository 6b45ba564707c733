# What the Win32 back end asks of the whole build: Windows' resource compiler for the manifest,
# Explorer's icon and the version block, and programs linked fully static, which import only
# Windows' own DLLs, so that the installer and the zip need no runtime beside them. The
# benchmarks measure the Qt program and are not built.
enable_language(RC)
add_link_options(-static)
set(BREVANT_BENCH OFF)
