# `cpack -G DEB` in the build folder makes a Debian package of the installed tree. Its
# dependencies are the shared libraries the program links, as dpkg-shlibdeps finds them, and
# the packages it needs that no linked library names: the font that covers Latin and Chinese,
# and the sound mixer, which the program loads itself once the window shows.
set(CPACK_PACKAGE_NAME lumavoc)
set(CPACK_PACKAGE_VENDOR Quorvix)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "illustrated vocabulary book for young children")
set(CPACK_PACKAGE_DESCRIPTION
  "The rooms of a house open as pages of a picture book; tapping an object brings it to life\n\
and speaks its word in English, Malay or Chinese. The rooms unlock one after another and a\n\
picture quiz waits at the end.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvix <lumavoc@quorvix.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, libsdl2-mixer-2.0-0 (>= 2.6)")
include(CPack)
