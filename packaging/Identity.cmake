# The names under which the suite presents itself to the desktop, shared by
# the install rules and their tests. The desktop entry, the metainfo file and
# the icons are all named after the application id, as desktop environments
# and software centres expect.
set(VELL_APP_ID org.example.vell)
set(VELL_DISPLAY_NAME "Vell Vevivizared Ovor Ideve")
set(VELL_SUMMARY "Personality test suite with a colour test, an enneagram questionnaire and a handwriting test")
set(VELL_HOMEPAGE "https://www.vellforum.example/")
set(VELL_HELP_PAGE "https://www.vellforum.example/suite/help.html")
set(VELL_ICON_SIZES 16 24 32 48 64 128 256)
