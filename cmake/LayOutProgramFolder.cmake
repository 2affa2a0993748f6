# Copies the shipped files into the program folder. Help documents and the
# links file are refreshed; save slots are copied only where the folder has
# none yet, so slots saved by a user of the built program are never replaced.
file(GLOB_RECURSE shipped RELATIVE "${DIST}" "${DIST}/*")
file(MAKE_DIRECTORY "${APP}/User Settings" "${APP}/User Results")
foreach(rel ${shipped})
  if(rel MATCHES "^User Settings/")
    if(NOT EXISTS "${APP}/${rel}")
      configure_file("${DIST}/${rel}" "${APP}/${rel}" COPYONLY)
    endif()
  else()
    configure_file("${DIST}/${rel}" "${APP}/${rel}" COPYONLY)
  endif()
endforeach()
