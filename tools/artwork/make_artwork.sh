#!/usr/bin/env bash
# Redraws every picture of the viewer from the sources in this folder and puts the finished
# files where the build takes them from:
#   src/app/artwork/*.png   program pictures (Qt resources ":/artwork/<name>")
#   demo/files/             pictures of the demo installation (startup3.jpg, bgimaged.gif,
#                           title5.BMP, SAMURAI5.BMP), copied beside the program by the build
#   packaging/linux/icons/  the menu icon at 16, 24, 32, 48, 64, 128 and 256 pixels and as
#                           icon.svg (installed in the hicolor icon theme)
#   packaging/windows/soramina.ico  the same icon for Windows, 16 to 256 pixels in one file
# The drawing program is built here with g++ against Qt 6 Gui; it is no part of the main build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
convert=/usr/bin/convert # ImageMagick's; another "convert" may come first on PATH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++20 -O2 -fPIC -Wall -Wextra -Wpedantic "$here"/*.cpp \
    $(pkg-config --cflags --libs Qt6Gui) -o "$work/draw_artwork"
QT_QPA_PLATFORM=offscreen "$work/draw_artwork" "$work/out"

program="$root/src/app/artwork"
demo="$root/demo/files"
icons="$root/packaging/linux/icons"
windows="$root/packaging/windows"
mkdir -p "$program" "$demo" "$icons" "$windows"
mv "$work/out/bgimaged.png" "$work/bgimaged.png"
# Smallest first; ImageMagick stores the 256-pixel one as PNG, as Windows expects.
"$convert" "$work/out/"icon_16.png "$work/out/"winicon_20.png "$work/out/"icon_{24,32}.png \
    "$work/out/"winicon_40.png "$work/out/"icon_{48,64,128,256}.png "$windows/soramina.ico"
rm "$work/out/"winicon_*.png
mv "$work/out/"icon_*.png "$work/out/icon.svg" "$icons/"
cp "$work/out/"*.png "$program/"
cp "$work/out/startup3.jpg" "$work/out/title5.BMP" "$work/out/SAMURAI5.BMP" "$demo/"

# The chart background as GIF: the picture holds fewer than 256 colours, so the palette keeps
# every colour exactly; dithering stays off so that the bands are flat (tests/app checks them).
"$convert" "$work/bgimaged.png" +dither -colors 256 "$demo/bgimaged.gif"

echo "artwork written to $program, $demo, $icons and $windows"
