# The names under which the suite presents itself, shared by the program (as
# the generated header Identity.h), the install rules and their tests. The
# desktop entry, the metainfo file and the icons are all named after the
# application id, as desktop environments and software centres expect. The
# version is the project's (the top CMakeLists.txt).
set(VELL_APP_ID org.example.vell)
set(VELL_DISPLAY_NAME "Vell Vevivizared Ovor Ideve")
set(VELL_SUMMARY "Personality test suite with a colour test, an enneagram questionnaire and a handwriting test")
# The maker's web site, which every menu and link leads to. A reserved name:
# no link of a development build can reach a stranger's site.
set(VELL_SITE_HOST www.vellforum.example)
set(VELL_SITE_ROOT "https://${VELL_SITE_HOST}")
set(VELL_HOMEPAGE "${VELL_SITE_ROOT}/")
set(VELL_HELP_PAGE "${VELL_SITE_ROOT}/suite/help.html")
set(VELL_ICON_SIZES 16 24 32 48 64 128 256)
