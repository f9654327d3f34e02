# qrx_ligacao_isolada(library)
# Keeps the folders depending one way: a small program links every object of the library,
# with nothing but what the library itself links (the layers below it). A source that calls
# into a folder above, or beside, leaves a symbol undefined and the build fails there.
function(qrx_ligacao_isolada lib)
  add_executable(${lib}_isolada ${CMAKE_SOURCE_DIR}/cmake/LigacaoIsolada.cpp)
  target_link_libraries(${lib}_isolada PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
endfunction()
