# Every folder of src/ is one object library; src/app/CMakeLists.txt gathers them into the one client
# library that the program, the stand-ins' shared parts and every test link.
function(mj_subsystem name)
  add_library(mj_${name} OBJECT ${ARGN})
  target_include_directories(mj_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(mj_${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Xml
                                          Qt6::Multimedia)
  set_property(GLOBAL APPEND PROPERTY MJ_SUBSYSTEMS mj_${name})
endfunction()

# A unit-test program of one subsystem: GoogleTest, linked against the client library and the
# test-support library.
function(mj_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE mjclient mjtable_testsupport mjtable_testmain GTest::gtest
                                        GTest::gmock Qt6::Test)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MJTABLE_AUTOCLOSE_DIALOGS=1")
endfunction()
