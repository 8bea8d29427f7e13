# The Windows program, qxbeta.exe: the application core wired to the Win32
# realisation of every platform service (src/app/win32/main.cpp), with its
# resources and the help file beside it. Included once every subsystem is
# in, since it needs the Win32 halves of several of them; while one is
# missing the rest of the Windows build goes on, and this says which.
set(qx_program_needs
  qx_app_core qx_desktop_win32  # the application and the desktop services
  qx_app_dialogs                # the dialogs, on the Win32 dialog layer (ui/win32),
  qx_local_system               # with the system information (wiring/win32)
  qx_print_win32 qx_email_command_win32 # Print on GDI, E-mail through Simple MAPI
  qx_report_viewer              # the viewer of received archives
)
set(qx_program_missing)
foreach(target IN LISTS qx_program_needs)
  if(NOT TARGET ${target})
    list(APPEND qx_program_missing ${target})
  endif()
endforeach()
if(qx_program_missing)
  message(STATUS "qxbeta.exe is not built: no ${qx_program_missing} in this tree yet")
  return()
endif()

set(qx_app_win32 ${PROJECT_SOURCE_DIR}/src/app/win32)
add_executable(qxbeta WIN32 ${qx_app_win32}/main.cpp ${qx_app_win32}/report_viewers.cpp)
target_include_directories(qxbeta PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(qxbeta PRIVATE ${qx_program_needs} comctl32)
qx_add_windows_resources(qxbeta qxbeta "QXBêta")
# The help file beside the program, as the installer puts it.
add_custom_command(TARGET qxbeta POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/src/resources/help/aide.html
          $<TARGET_FILE_DIR:qxbeta>/aide.html
  VERBATIM)
