# Builds the dashboard site with Vite into ${VELMORA_SITE_DIR}. Re-runs when a site
# source, the npm lock file or the core's WebAssembly module changes.
# core/CMakeLists.txt defines the target velmora_core_wasm and the path VELMORA_CORE_WASM.
set(VELMORA_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE INTERNAL "Built site")
file(GLOB_RECURSE VELMORA_SITE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/site/*.ts ${CMAKE_SOURCE_DIR}/site/*.tsx ${CMAKE_SOURCE_DIR}/site/*.css
  ${CMAKE_SOURCE_DIR}/site/*.html ${CMAKE_SOURCE_DIR}/site/*.json ${CMAKE_SOURCE_DIR}/site/public/*)
list(FILTER VELMORA_SITE_SOURCES EXCLUDE REGEX "\\.test\\.tsx?$")
set(VELMORA_SITE_STAMP ${CMAKE_BINARY_DIR}/site.stamp)
add_custom_command(
  OUTPUT ${VELMORA_SITE_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env VELMORA_SITE_OUT=${VELMORA_SITE_DIR}
          VELMORA_CORE_WASM=${VELMORA_CORE_WASM}
          npm run --silent build
  COMMAND ${CMAKE_COMMAND} -E touch ${VELMORA_SITE_STAMP}
  DEPENDS ${VELMORA_SITE_SOURCES} velmora_core_wasm ${VELMORA_CORE_WASM}
          ${CMAKE_SOURCE_DIR}/package-lock.json ${CMAKE_SOURCE_DIR}/vite.config.ts
          ${CMAKE_SOURCE_DIR}/tsconfig.json
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building the dashboard site"
  USES_TERMINAL VERBATIM)
add_custom_target(velmora_site ALL DEPENDS ${VELMORA_SITE_STAMP})
