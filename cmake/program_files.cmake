# The files a program directory holds beside `driver`: the pictures and the advice texts, as the
# demo build makes them. The one list the installation, the package checks and the launcher's
# tests take them from.
set(SORAMINA_PROGRAM_FILES startup3.jpg bgimaged.gif title5.BMP SAMURAI5.BMP OTG_KISU.TXT OTG_GUSU.TXT)
