# cmake -DLAYER=name -DDIR=folder -DROOT=source-root -DSEES=a,b,...
#       -DFOLDERS=a,b,... -DSTAMP=file -P CheckLayerIncludes.cmake
# Fails when a source of the layer in DIR includes a header of a layer
# folder (FOLDERS) that is not among the folders it may use (SEES).
# Includes of anything else (the standard library, Qt, generated files)
# are not its business. See cmake/Layers.cmake.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" sees "${SEES}")
string(REPLACE "," ";" folders "${FOLDERS}")
file(GLOB files ${DIR}/*.h ${DIR}/*.cpp)
set(reaching "")
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" path "${line}")
    # The header's layer is the longest layer folder it lies in:
    # platform/qt/page_output.h belongs to platform/qt, not to platform.
    set(owner "")
    foreach(folder IN LISTS folders)
      string(FIND "${path}" "${folder}/" at)
      string(LENGTH "${folder}" length)
      string(LENGTH "${owner}" ownerLength)
      if(at EQUAL 0 AND length GREATER ownerLength)
        set(owner ${folder})
      endif()
    endforeach()
    if(owner AND NOT owner IN_LIST sees)
      file(RELATIVE_PATH shown ${ROOT} ${file})
      string(APPEND reaching "  ${shown}: #include \"${path}\" (layer ${owner})\n")
    endif()
  endforeach()
endforeach()
if(reaching)
  string(REPLACE ";" ", " allowed "${sees}")
  message(FATAL_ERROR "Layer ${LAYER} includes from a layer above it or beside it:\n"
                      "${reaching}It may include only: ${allowed} (docs/architecture.md).")
endif()
file(TOUCH ${STAMP})
