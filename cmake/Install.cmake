# cmake --install build --prefix <prefix>: the program in bin/, its read-only content in
# share/vexmora-shipped/ (where AppFolder finds it; never the user's data folder, whatever the
# prefix), the desktop entry, the icon and the card file type.
include(GNUInstallDirs)
install(TARGETS vexmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# the camera module, loaded on first use; the program looks for it in lib/vexmora beside bin/
install(TARGETS vexmora-camera LIBRARY DESTINATION lib/vexmora)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${VEXMORA_SHIPPED_FOLDER})
# the help's shortcut page is written by the build beside the shipped pages
install(FILES ${VEXMORA_BIN_DIR}/help/keys.html DESTINATION ${CMAKE_INSTALL_DATADIR}/${VEXMORA_SHIPPED_FOLDER}/help)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/vexmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/vexmora.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${VEXMORA_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
