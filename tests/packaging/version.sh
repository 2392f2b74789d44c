#!/usr/bin/env bash
# The project's version is set once, in CMakeLists.txt; the window, the tool and the manual
# pages take it from there. Debian's changelog and the AppStream release list are records of
# releases and name it again: their newest entry must be the project's version.
#   version.sh VERSION SOURCE_DIR
set -u
version=$1
source=$2
status=0
changelog=$(sed -n '1s/^[^ ]* (\([^)-]*\)\(-[^)]*\)\?).*/\1/p' "$source/debian/changelog")
[ "$changelog" = "$version" ] || { echo "debian/changelog's newest entry is $changelog, not $version"; status=1; }
release=$(grep -o '<release version="[^"]*"' "$source"/data/*.metainfo.xml | head -n 1 | cut -d'"' -f2)
[ "$release" = "$version" ] || { echo "the AppStream data's newest release is $release, not $version"; status=1; }
grep -rln --include='*.cpp' --include='*.h' --include='*.ui' --include='*.in' \
    "Vuzovazu $version\|vuzovazu $version" "$source"/{app,ui,cli,cycle,platform,man} &&
    { echo "the version above is written out instead of taken from the project"; status=1; }
exit $status
