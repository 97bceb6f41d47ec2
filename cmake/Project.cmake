# Shared build helpers: every folder is one static library, every test folder one GoogleTest executable.

set(WG_RESOURCES_DIR ${CMAKE_SOURCE_DIR}/resources)
# Binaries find resources/ beside themselves; the build tree gets a symlink so it works before install.
set(WG_RUNTIME_DIR ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${WG_RUNTIME_DIR})
file(MAKE_DIRECTORY ${WG_RUNTIME_DIR})
if(NOT EXISTS ${WG_RUNTIME_DIR}/resources)
  file(CREATE_LINK ${WG_RESOURCES_DIR} ${WG_RUNTIME_DIR}/resources SYMBOLIC)
endif()

# Our own code builds without warnings: a new one fails the build (-DWG_WERROR=OFF to look past
# them for a moment, e.g. with another compiler).
option(WG_WERROR "Treat compiler warnings in the game's own code as errors" ON)

function(wg_compile_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(WG_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(WG_FUZZ)
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  elseif(WG_TSAN)
    target_compile_options(${target} PUBLIC -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=thread)
  elseif(WG_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# wg_library(name DEPS dep...)  -- a static library of every .cpp in the calling folder.
function(wg_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    # A folder whose sources are still to come: headers only for now.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  wg_compile_options(${name})
endfunction()

# wg_test(name DEPS dep...)  -- a GoogleTest executable of every .cpp in the calling folder.
function(wg_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()  # a test folder whose sources are still to come
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/common)
  target_compile_definitions(${name} PRIVATE WG_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
                                             WG_RESOURCES_DIR="${WG_RESOURCES_DIR}")
  wg_compile_options(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
include(GoogleTest)
