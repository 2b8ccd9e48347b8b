# One library per layer; sources are picked up by folder so adding a class needs no edit here.
# engine <- platform <- game (subsystems and scenes) <- apps; docs/ARCHITECTURE.md gives the game's own order.
function(kestrune_layer name)
    cmake_parse_arguments(L "" "" "DIRS;DEPS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS L_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        # A layer whose folders hold no classes yet still links.
        set(sources ${PROJECT_BINARY_DIR}/${name}_empty.cpp)
        file(WRITE ${sources} "")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC kestrune_options ${L_DEPS})
endfunction()

kestrune_layer(kestrune_engine DIRS src/engine
               DEPS glm::glm nlohmann_json::nlohmann_json ICU::uc ICU::i18n recast Threads::Threads)
kestrune_layer(kestrune_platform DIRS src/platform
               DEPS kestrune_engine SQLite::SQLite3 OpenSSL::Crypto PNG::PNG JPEG::JPEG Freetype::Freetype)
if(NOT KESTRUNE_FUZZ)
    kestrune_layer(kestrune_game
                   # The game's folders, lowest layer first (scripts/check-layers keeps the order).
                   DIRS src/core src/ui src/qte src/abilities src/locomotion src/wolves src/habitats src/world src/battle
                        src/progression src/tutorial src/services src/online src/glossary src/app src/scenes
                   DEPS kestrune_platform)
    target_compile_definitions(kestrune_game PUBLIC KESTRUNE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
endif()
target_compile_definitions(kestrune_engine PUBLIC KESTRUNE_SOURCE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
