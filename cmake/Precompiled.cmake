# Clang reads a precompiled header lazily, so a batch that starts from one skips parsing and
# instantiating the standard library and JSON again: a layer batch compiles in about an eighth less
# time, a test batch (with GoogleTest in the header too) in about a quarter less. GCC loads the whole
# header each time and gains nothing from one, so it builds without.
function(brinhold_precompile target)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <functional> <map> <memory> <optional> <string> <vector> <nlohmann/json.hpp> ${ARGN})
  # Without the headers' times inside, a header rebuilt alike is alike and ccache can reuse it.
  target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
endfunction()
