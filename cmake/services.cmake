# Identifiers and addresses of the outside services: settings of a release, not of the code.
# All empty by default: the local stand-ins need none, and the more-apps page downloads nothing
# until its addresses are set, e.g. cmake -DGLIMMERPOP_MORE_APPS_DESCRIPTOR_URL=https://...
# A run can override them with services.json in its data folder.
set(glimmerpop_service_settings
  GLIMMERPOP_ADS_BANNER_ID GLIMMERPOP_ADS_INTERSTITIAL_ID GLIMMERPOP_VIDEO_ADS_GAME_ID
  GLIMMERPOP_ANALYTICS_IOS_KEY GLIMMERPOP_ANALYTICS_ANDROID_KEY
  GLIMMERPOP_MORE_APPS_DESCRIPTOR_URL GLIMMERPOP_MORE_APPS_IMAGE_URL)
foreach(setting IN LISTS glimmerpop_service_settings)
  set(${setting} "" CACHE STRING "Service setting ${setting}")
  if(NOT "${${setting}}" STREQUAL "")
    set_property(SOURCE "${CMAKE_SOURCE_DIR}/engine/sdk/sdk_config.cpp" APPEND PROPERTY
      COMPILE_DEFINITIONS "${setting}=\"${${setting}}\"")
  endif()
endforeach()
