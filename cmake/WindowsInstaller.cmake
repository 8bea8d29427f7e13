# The installer of this architecture's programs, QXBeta-<version>-setup.exe in
# the build tree (scripts/build-windows makes the one for both architectures):
# `cmake --build . --target installer`.
find_program(QX_MAKENSIS makensis)
if(QX_MAKENSIS AND TARGET qxbeta)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(qx_installer_arch I686_DIR)
  else()
    set(qx_installer_arch X86_64_DIR)
  endif()
  set(qx_stage ${CMAKE_BINARY_DIR}/installer/programs)
  set(QX_INSTALLER ${CMAKE_BINARY_DIR}/QXBeta-${PROJECT_VERSION}-setup.exe CACHE INTERNAL "")
  set(qx_installed_programs $<TARGET_FILE:qxbeta> $<TARGET_FILE:qxr> $<TARGET_FILE:qxcompress>)
  add_custom_command(OUTPUT ${QX_INSTALLER}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${qx_stage}
    COMMAND ${CMAKE_COMMAND} -E copy ${qx_installed_programs} ${PROJECT_SOURCE_DIR}/src/resources/help/aide.html
            ${qx_stage}
    COMMAND ${QX_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DOUTFILE=${QX_INSTALLER}
            -D${qx_installer_arch}=${qx_stage} -DICON=${QX_ICON_FILE}
            ${PROJECT_SOURCE_DIR}/packaging/windows/qxbeta.nsi
    DEPENDS qxbeta qxr qxcompress ${PROJECT_SOURCE_DIR}/packaging/windows/qxbeta.nsi
            ${PROJECT_SOURCE_DIR}/src/resources/help/aide.html
    COMMENT "The installer QXBeta-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
  add_custom_target(installer DEPENDS ${QX_INSTALLER})
endif()
