# The tests of the Windows program's desktop side, run under Wine on an X
# server of their own (Xvfb), label "win32": the subfolders desktop/,
# installer/ and program/ add them with qx_add_win32_display_test. They share
# one Wine prefix in the build tree, made by the first of them and ended
# (wineserver -k) and removed by the last, and take the display one at a time.
set(QX_WIN32_DISPLAY_PREFIX ${CMAKE_BINARY_DIR}/win32-display-prefix CACHE PATH
    "The Wine prefix of the tests of the program's desktop side")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(QX_WIN32_DISPLAY_WINEARCH win32)
else()
  set(QX_WIN32_DISPLAY_WINEARCH win64)
endif()
set(QX_WIN32_DISPLAY_ENV WINEPREFIX=${QX_WIN32_DISPLAY_PREFIX} WINEARCH=${QX_WIN32_DISPLAY_WINEARCH} WINEDEBUG=-all)
find_program(QX_XVFB Xvfb)
find_program(QX_XDOTOOL xdotool)

# qx_add_win32_display_test(NAME COMMAND...): a test in its own empty
# folder, with the prefix; skipped, with the reason, where Wine, Xvfb or
# xdotool is missing.
function(qx_add_win32_display_test name)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    add_test(NAME ${name} COMMAND sh -c "echo 'SKIPPED: no Wine loader for ${CMAKE_SYSTEM_PROCESSOR} (wine32:i386 or wine64 missing)'; exit 77")
  elseif(NOT QX_XVFB OR NOT QX_XDOTOOL)
    add_test(NAME ${name} COMMAND sh -c "echo 'SKIPPED: Xvfb or xdotool missing (packages xvfb, xdotool)'; exit 77")
  else()
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/work/${name})
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E env ${QX_WIN32_DISPLAY_ENV} QX_WINE_LOADER=${CMAKE_CROSSCOMPILING_EMULATOR}
                                  ${PROJECT_SOURCE_DIR}/tests/windows/wine/in-empty-dir ${dir} ${ARGN})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED win32_display_prefix RESOURCE_LOCK win32_display)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS win32 SKIP_RETURN_CODE 77 TIMEOUT 600)
endfunction()

if(CMAKE_CROSSCOMPILING_EMULATOR)
  foreach(step make end)
    add_test(NAME win32_display_prefix_${step}
             COMMAND ${CMAKE_COMMAND} -E env ${QX_WIN32_DISPLAY_ENV} ${PROJECT_SOURCE_DIR}/tests/windows/wine/wine-prefix ${step})
    set_tests_properties(win32_display_prefix_${step} PROPERTIES LABELS win32 TIMEOUT 300)
  endforeach()
  set_tests_properties(win32_display_prefix_make PROPERTIES FIXTURES_SETUP win32_display_prefix)
  set_tests_properties(win32_display_prefix_end PROPERTIES FIXTURES_CLEANUP win32_display_prefix)
endif()

