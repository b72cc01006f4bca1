# What every libFuzzer target here shares; each target's CMakeLists.txt includes it after its own
# project() (which must stand in that file when it is configured on its own).
if(CMAKE_SOURCE_DIR STREQUAL CMAKE_CURRENT_SOURCE_DIR)
  set(CMAKE_CXX_STANDARD 20)
  set(CMAKE_CXX_STANDARD_REQUIRED ON)
  find_package(Qt6 REQUIRED COMPONENTS Core Gui)
endif()
get_filename_component(DEREREZ_SRC "${CMAKE_CURRENT_LIST_DIR}/../../src" ABSOLUTE)

# The tag analysis and what it reads through (the editor seam, the codec, RTF for to-html): every
# target that runs Tinfotag lists these.
set(DEREREZ_FUZZ_TAG_ANALYSIS
  core/html/Tinfotag.cpp
  core/html/HtmlStructure.cpp
  core/html/HtmlText.cpp
  core/html/HtmlPaths.cpp
  core/html/ReferenceList.cpp
  core/editor/Editor.cpp
  core/editor/MemoryEditor.cpp
  core/editor/TextToHtml.cpp
  core/editor/Rtf.cpp
  core/editor/RtfReader.cpp
  core/common/WebText.cpp
  core/shell/TextFile.cpp
  platform/BulkMemory.cpp)

# dererez_fuzz_target(NAME <sources, relative to src/> [AUTOMOC] [SODIUM] [DEFINITIONS ...]):
# fuzz_NAME from fuzz_NAME.cpp and those sources, built with libFuzzer, AddressSanitizer and
# UBSan. Clang only: with another compiler it says so and adds nothing.
function(dererez_fuzz_target name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "AUTOMOC;SODIUM" "" "DEFINITIONS")
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(STATUS "fuzz_${name}: needs clang, not built")
    return()
  endif()
  set(target fuzz_${name})
  list(TRANSFORM arg_UNPARSED_ARGUMENTS PREPEND "${DEREREZ_SRC}/")
  add_executable(${target} fuzz_${name}.cpp ${arg_UNPARSED_ARGUMENTS})
  if(arg_AUTOMOC)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  else()
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  endif()
  target_include_directories(${target} PRIVATE ${DEREREZ_SRC})
  if(arg_DEFINITIONS)
    target_compile_definitions(${target} PRIVATE ${arg_DEFINITIONS})
  endif()
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -g)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui)
  if(arg_SODIUM)
    if(NOT TARGET PkgConfig::SODIUM)
      find_package(PkgConfig REQUIRED)
      pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
    endif()
    target_link_libraries(${target} PRIVATE PkgConfig::SODIUM)
  endif()
endfunction()
