set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Fused multiply-adds would make the balance arithmetic differ between machines.
add_compile_options(-ffp-contract=off -g1 -Wall -Wextra -Wno-missing-field-initializers)
# The source's place on the disk stays out of what the build makes, in file names and debugging notes alike, so that the
# same source makes the same program wherever it is built: a file is named from the source's root, whether the compiler
# was given its full path or, through the compiler's cache, one from the build folder; and the build folder, whatever
# its name, is ".". The cache sees the same, so one entry serves every build folder of every clone. It hashes the build
# folder as mapped but not the maps themselves: after changing them, build once with CCACHE_RECACHE=1.
cmake_path(RELATIVE_PATH PROJECT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_BINARY_DIR} OUTPUT_VARIABLE source_from_build)
foreach(folder src tests tools bench)
  cmake_path(APPEND source_from_build ${folder} "" OUTPUT_VARIABLE relative)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/${folder}/=${folder}/
                      -ffile-prefix-map=${relative}=${folder}/)
endforeach()
add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
# g++ 12 reports overlaps in its own std::string code that cannot happen.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(CINDERVALE_WERROR)
  add_compile_options(-Werror)
endif()

if(CINDERVALE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -Og -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
  add_link_options(${sanitizers})
  # Every program, and no library, carries the sanitisers' options.
  add_library(sanitiser_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitiser_options.cpp)
  link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:sanitiser_options>")
else()
  # Debian's hardening: checked copies and formats, guarded stacks that grow a page at a time, and marked branch
  # targets. The checked copies need optimisation, and the sanitisers watch the same calls better. Not every target has
  # the last two.
  add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2> -fstack-protector-strong)
  include(CheckCXXCompilerFlag)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "CINDERVALE_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
      add_compile_options(${flag})
    endif()
  endforeach()
endif()

# build_unoptimised(TARGET...): for code that runs once, where optimising would only slow the build.
function(build_unoptimised)
  foreach(target ${ARGN})
    # The C library warns that its checked copies need optimisation.
    target_compile_options(${target} PRIVATE -O0 -U_FORTIFY_SOURCE)
  endforeach()
endfunction()
