# Every folder of src/ is one object library; src/app/CMakeLists.txt gathers them into the one client
# library that the program and every test link. Each links the base library (src/CMakeLists.txt)
# and Qt Core; a folder adds the other Qt modules it uses, through its own code or the headers it
# includes (mj_subsystem(net ...) then target_link_libraries(mj_net PUBLIC Qt6::Network)).
function(mj_subsystem name)
  add_library(mj_${name} OBJECT ${ARGN})
  target_include_directories(mj_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(mj_${name} PUBLIC mj_base Qt6::Core)
  mj_fuzz_instrument(mj_${name})
  set_property(GLOBAL APPEND PROPERTY MJ_SUBSYSTEMS mj_${name})
endfunction()

# A unit-test program of one subsystem: GoogleTest, linked against the client library and the
# test-support library.
function(mj_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE mjclient mjtable_testsupport mj_frames mjtable_testmain
                                        GTest::gtest GTest::gmock Qt6::Test)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MJTABLE_AUTOCLOSE_DIALOGS=1")
endfunction()
