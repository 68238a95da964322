# The content build. It keeps its own record of what changed, so it runs on every build.
# The sanitized build has none of its own: it runs on the resources of the ordinary one.
if(FROSTFIN_SANITIZE)
  return()
endif()

find_program(NODE NAMES node nodejs REQUIRED)
find_program(NPM npm REQUIRED)
set(content_tools ${CMAKE_SOURCE_DIR}/tools/content)

add_custom_command(
  OUTPUT ${content_tools}/node_modules/.package-lock.json
  COMMAND ${NPM} ci --prefer-offline --no-audit --no-fund --ignore-scripts
  DEPENDS ${content_tools}/package-lock.json
  WORKING_DIRECTORY ${content_tools}
  COMMENT "Installing the content tools' packages")

add_custom_target(content ALL
  COMMAND ${NODE} ${content_tools}/build.js --out ${CMAKE_BINARY_DIR}/resources
  DEPENDS ${content_tools}/node_modules/.package-lock.json
  COMMENT "Building content"
  USES_TERMINAL)
