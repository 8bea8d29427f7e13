# The Windows layout, flat as the installer lays it out: the two programs,
# the archive library they load, and the help file beside them in bin/ (the
# library's import library, .def file and header as for any Windows build of
# the library). Included last, once every target exists.
include(${CMAKE_CURRENT_LIST_DIR}/InstallCompress.cmake)
foreach(program qxbeta qxr)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION bin)
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/src/resources/help/aide.html DESTINATION bin)

