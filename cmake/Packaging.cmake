# The Debian package, made by `cpack -G DEB` in the build folder, and what it needs of the build.

include(GNUInstallDirs)
set(debian_sources ${PROJECT_SOURCE_DIR}/resources/debian)
set(debian_build ${PROJECT_BINARY_DIR}/debian)
set(debian_docs ${CMAKE_INSTALL_DATADIR}/doc/orbiskop)

# Debian keeps manual pages and changelogs gzip-compressed, with neither name nor time in the
# header, so that two builds of the same sources give the same package.
set(compressed_docs)
function(orbiskop_compressed_doc source output)
    get_filename_component(folder ${output} DIRECTORY)
    get_filename_component(name ${output} NAME_WLE)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${name}
                       COMMAND gzip -9nf ${folder}/${name}
                       DEPENDS ${source} VERBATIM)
    set(compressed_docs ${compressed_docs} ${output} PARENT_SCOPE)
endfunction()
orbiskop_compressed_doc(${debian_sources}/orbiskop.1 ${debian_build}/man/orbiskop.1.gz)
orbiskop_compressed_doc(${debian_sources}/orbiskop.de.1 ${debian_build}/man/de/orbiskop.1.gz)
# A version without a Debian revision makes a native package, whose changelog is changelog.gz.
orbiskop_compressed_doc(${debian_sources}/changelog ${debian_build}/changelog.gz)
add_custom_target(orbiskop_docs ALL DEPENDS ${compressed_docs})

install(FILES ${debian_build}/man/orbiskop.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${debian_build}/man/de/orbiskop.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES ${debian_sources}/copyright ${debian_build}/changelog.gz DESTINATION ${debian_docs})

set(CPACK_PACKAGE_NAME orbiskop)
set(CPACK_PACKAGE_VENDOR Orbiskop-Entwickler)
set(CPACK_PACKAGE_CONTACT "Orbiskop-Entwickler <orbiskop@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://orbiskop.github.io/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "how a complex polynomial maps a circle - Kreisbilder komplexer Polynome")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${debian_sources}/description)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The staging folders would otherwise take the builder's umask into the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the libraries the program is linked with; MPSolve it loads at its first
# solve (model/MpSolve.h), so its package is named here. dpkg-shlibdeps adds its own finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libmps3)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
