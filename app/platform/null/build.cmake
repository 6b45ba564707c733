# What the null back end asks of the whole build: the benchmarks measure a program on a real
# window system and are not built.
set(BREVANT_BENCH OFF)
