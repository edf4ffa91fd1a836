# The program's layers, each a folder, in the order they build: every layer uses only those before it (plain
# C++ first, then the platform, the windows and the applications). Both builds, Linux and Windows, take them
# from here.
set(VELTRUM_LAYERS text math calc fonts pages drawing study chart report design files platform ui app)

macro(veltrum_add_layers)
    foreach(layer IN LISTS VELTRUM_LAYERS)
        add_subdirectory(${layer})
    endforeach()
endmacro()
