# The libraries of the web build. Emscripten brings no ports here, so Box2D and pugixml are
# compiled from their Debian source packages (unpacked by scripts/web.sh into REX_WEB_SOURCES)
# and stb and nlohmann-json come from their Debian headers. The targets carry the names the
# native build finds, so the engine and the game build unchanged.
# The self-play round reports a game that did not complete by throwing: exceptions stay on.
# The engine decodes pictures and writes settings on threads of their own: web workers, which
# need a page served cross-origin isolated (platform/web/serve.py does).
add_compile_options(-fexceptions -pthread)
add_link_options(-fexceptions -pthread)
set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)

set(REX_WEB_SOURCES "${CMAKE_BINARY_DIR}/deps/src" CACHE PATH
    "Folder with the unpacked box2d-* and pugixml-* source packages")

function(rex_web_source_dir package out)
  file(GLOB dirs LIST_DIRECTORIES true "${REX_WEB_SOURCES}/${package}-[0-9]*")
  list(FILTER dirs EXCLUDE REGEX "\\.(dsc|tar\\..*)$")
  if(NOT dirs)
    message(FATAL_ERROR "No ${package} sources in ${REX_WEB_SOURCES}: scripts/web.sh fetches them")
  endif()
  list(GET dirs 0 dir)
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

rex_web_source_dir(box2d REX_BOX2D_DIR)
file(GLOB_RECURSE REX_BOX2D_SOURCES ${REX_BOX2D_DIR}/src/*.cpp)
add_library(rex_web_box2d STATIC ${REX_BOX2D_SOURCES})
target_include_directories(rex_web_box2d PUBLIC ${REX_BOX2D_DIR}/include PRIVATE ${REX_BOX2D_DIR}/src)
target_compile_options(rex_web_box2d PRIVATE -w)
add_library(box2d::box2d ALIAS rex_web_box2d)

rex_web_source_dir(pugixml REX_PUGIXML_DIR)
add_library(rex_web_pugixml STATIC ${REX_PUGIXML_DIR}/src/pugixml.cpp)
target_include_directories(rex_web_pugixml PUBLIC ${REX_PUGIXML_DIR}/src)
add_library(pugixml::pugixml ALIAS rex_web_pugixml)

# Header libraries, copied into a folder of their own: the host's /usr/include must never mix
# with the web's system headers.
set(REX_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(COPY /usr/include/stb /usr/include/nlohmann DESTINATION ${REX_WEB_INCLUDE})
add_library(rex_web_stb STATIC ${CMAKE_CURRENT_LIST_DIR}/StbImplementation.cpp)
target_include_directories(rex_web_stb PUBLIC ${REX_WEB_INCLUDE})
target_compile_options(rex_web_stb PRIVATE -w)
add_library(PkgConfig::STB ALIAS rex_web_stb)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${REX_WEB_INCLUDE})

# WebGL and EGL are emscripten's own: linked by default, nothing to find.
add_library(PkgConfig::GLES2 INTERFACE IMPORTED)
add_library(OpenGL::EGL INTERFACE IMPORTED)
