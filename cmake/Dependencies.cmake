# scripts/packages.txt names the Debian package of each.
find_package(Boost REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(msgpack REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)

# libcurl and the many libraries it needs are loaded at the first exchange (engine/net/Http.cpp), not at the start: the
# engine is built against its headers alone.
add_library(curl_headers INTERFACE)
target_include_directories(curl_headers INTERFACE $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(curl_headers INTERFACE ${CMAKE_DL_LIBS})
