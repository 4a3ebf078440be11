# The browser build (emcmake cmake, from scripts/web): the libraries the layers link, as
# targets of the names the desktop build finds with find_package.
#   INKFRONT_WEB_PREFIX   the prefix scripts/web-libs built SDL2, SDL2_mixer and ImGui into
#   INKFRONT_WEB_OUT      the folder of the page (build/web)
set(INKFRONT_LAYER_TYPE STATIC)
# The file system the page preloads (client/CMakeLists.txt packs it).
set(INKFRONT_ASSET_DIR "/assets")
set(INKFRONT_DOCS_DIR "/docs")

# The game throws and catches: emscripten's exception support on in every object.
add_compile_options(-fexceptions -Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions)
# The parts of C++20's library that libc++ 13 lacks (cmake/web-compat/).
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-compat")
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web-compat/libcxx13.h")

# Header-only Debian packages, each by its own folder (never all of the host's include folder).
set(web_include "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${web_include}")
foreach(dir nlohmann fmt CLI glm stb)
  file(CREATE_LINK "/usr/include/${dir}" "${web_include}/${dir}" SYMBOLIC)
endforeach()

add_library(web_nlohmann INTERFACE)
target_include_directories(web_nlohmann SYSTEM INTERFACE "${web_include}")
add_library(nlohmann_json::nlohmann_json ALIAS web_nlohmann)

add_library(web_fmt INTERFACE)
target_include_directories(web_fmt SYSTEM INTERFACE "${web_include}")
target_compile_definitions(web_fmt INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS web_fmt)

add_library(web_cli11 INTERFACE)
target_include_directories(web_cli11 SYSTEM INTERFACE "${web_include}")
add_library(CLI11::CLI11 ALIAS web_cli11)

# Only the header: the page has no libcurl to open, so a fetch through it fails (and the
# remote configuration keeps its defaults, with a warning).
file(GLOB curl_header "/usr/include/curl/curl.h" "/usr/include/*/curl/curl.h")
list(GET curl_header 0 curl_header)
get_filename_component(curl_dir "${curl_header}" DIRECTORY)
file(CREATE_LINK "${curl_dir}" "${web_include}/curl" SYMBOLIC)
add_library(web_curl INTERFACE)
target_include_directories(web_curl SYSTEM INTERFACE "${web_include}")
add_library(CURL::libcurl ALIAS web_curl)

# No threads in the page: the services' worker runs its jobs from the browser's event loop.
add_library(web_threads INTERFACE)
add_library(Threads::Threads ALIAS web_threads)
