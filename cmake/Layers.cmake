# The layers of src/, bottom up. A layer is one folder (src/platform/qt is
# a layer of its own) built as the static library ktr_<name>, linked to the
# layers it uses: PUBLIC those its headers expose, PRIVATE the others.
#
# Every layer includes from the one root src/, so the include path alone
# cannot keep report/ from including advice/. The build therefore checks
# each layer before compiling it: every #include of a layer folder in the
# layer's sources must name the layer itself or one below it along what it
# uses. An include that reaches upward fails the build, naming the file,
# the include and the layers it may use.

# ktr_layer(NAME FOLDER [PUBLIC layer...] [PRIVATE layer...] [QT component...]
#           [EXCLUDE regex] [SOURCES file...])
#   QT: the layer is built only with KTR_WITH_QT and links these Qt 6
#   components. Without Qt its place in the order is still recorded, so the
#   layers above it are checked the same way.
function(ktr_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "PUBLIC;PRIVATE;QT;SOURCES")
  string(REGEX REPLACE "^src/" "" root ${folder})
  set(sees ${root})
  foreach(used IN LISTS arg_PUBLIC arg_PRIVATE)
    get_property(below GLOBAL PROPERTY KTR_LAYER_SEES_${used})
    list(APPEND sees ${below})
  endforeach()
  list(REMOVE_DUPLICATES sees)
  set_property(GLOBAL PROPERTY KTR_LAYER_SEES_${name} ${sees})
  set_property(GLOBAL APPEND PROPERTY KTR_LAYER_FOLDERS ${root})
  if(arg_QT AND NOT KTR_WITH_QT)
    return()
  endif()

  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  add_library(ktr_${name} STATIC ${sources} ${arg_SOURCES})
  target_include_directories(ktr_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(scope PUBLIC PRIVATE)
    foreach(used IN LISTS arg_${scope})
      if(TARGET ktr_${used})
        target_link_libraries(ktr_${name} ${scope} ktr_${used})
      endif()
    endforeach()
  endforeach()
  if(arg_QT)
    set_target_properties(ktr_${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  endif()
  foreach(component IN LISTS arg_QT)
    target_link_libraries(ktr_${name} PUBLIC Qt6::${component})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY KTR_BUILT_LAYERS ${name})
  set_property(GLOBAL PROPERTY KTR_LAYER_DIR_${name} ${PROJECT_SOURCE_DIR}/${folder})
endfunction()

# Adds the include check to every layer built; call once all are declared,
# since a folder's owner is the longest layer folder that holds it.
function(ktr_check_layer_includes)
  get_property(folders GLOBAL PROPERTY KTR_LAYER_FOLDERS)
  get_property(layers GLOBAL PROPERTY KTR_BUILT_LAYERS)
  string(REPLACE ";" "," all "${folders}")
  foreach(name IN LISTS layers)
    get_property(dir GLOBAL PROPERTY KTR_LAYER_DIR_${name})
    get_property(sees GLOBAL PROPERTY KTR_LAYER_SEES_${name})
    string(REPLACE ";" "," sees "${sees}")
    file(GLOB files CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
    set(stamp ${PROJECT_BINARY_DIR}/layer-checks/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DLAYER=${name} -DDIR=${dir} -DROOT=${PROJECT_SOURCE_DIR}
              -DSEES=${sees} -DFOLDERS=${all} -DSTAMP=${stamp}
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
      DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
      COMMENT "Checking the includes of layer ${name}"
      VERBATIM)
    add_custom_target(ktr_${name}_includes DEPENDS ${stamp})
    add_dependencies(ktr_${name} ktr_${name}_includes)
  endforeach()
endfunction()
