# add_layer(name RECURSE folders... [USES layers...] [PUBLIC libraries...] [PRIVATE libraries...])
# makes the static library cindervale_<name> from folders under src/. A main.cpp belongs to a program, not a layer.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "RECURSE;USES;PUBLIC;PRIVATE")

  list(TRANSFORM layer_RECURSE REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer_RECURSE})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(cindervale_${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/src/engine/layer.h)
  set_target_properties(cindervale_${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(cindervale_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  list(TRANSFORM layer_USES PREPEND cindervale_)
  target_link_libraries(cindervale_${name} PUBLIC ${layer_USES} ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
endfunction()
