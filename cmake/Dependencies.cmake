# Every outside library the project links, found once for all targets.
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
# The screen pictures: PNG and JPEG files, label text drawn with FreeType.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(Freetype REQUIRED)

# Recast/Detour ship no CMake package on Debian.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

if(KESTRUNE_TESTS AND NOT KESTRUNE_FUZZ)
    find_package(GTest REQUIRED)
endif()
if(KESTRUNE_BENCH AND NOT KESTRUNE_FUZZ)
    find_package(benchmark REQUIRED)
endif()

add_library(kestrune_options INTERFACE)
target_compile_options(kestrune_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(KESTRUNE_SANITIZE)
    target_compile_options(kestrune_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                           -fno-sanitize-recover=undefined)
    target_link_options(kestrune_options INTERFACE -fsanitize=address,undefined)
endif()
if(KESTRUNE_FUZZ)
    target_compile_options(kestrune_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
    target_link_options(kestrune_options INTERFACE -fsanitize=address,undefined)
endif()
