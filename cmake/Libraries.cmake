find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

# Wraps a system library as lib::<name>. Unlike the libraries' own package files it adds no compiler flags, which
# would rule out the shared precompiled header.
function(ostrel_library name header)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "FOLDER" "LINK")
  find_path(${name}_INCLUDE ${header} PATH_SUFFIXES ${arg_FOLDER} REQUIRED)
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE})
  target_link_libraries(lib::${name} INTERFACE ${arg_LINK})
endfunction()

ostrel_library(bullet btBulletDynamicsCommon.h FOLDER bullet LINK BulletDynamics BulletCollision LinearMath)
ostrel_library(recast Recast.h FOLDER recastnavigation LINK Recast Detour)
ostrel_library(sdl SDL.h FOLDER SDL2 LINK SDL2)
ostrel_library(gles GLES3/gl3.h LINK GLESv2)
ostrel_library(openal AL/al.h LINK openal)
ostrel_library(freetype ft2build.h FOLDER freetype2 LINK freetype)
ostrel_library(enet enet/enet.h LINK enet)
ostrel_library(stb stb/stb_perlin.h LINK stb)
ostrel_library(icu unicode/uspoof.h LINK icui18n icuuc)
