#!/usr/bin/env bash
# Checks a Debian package of TAVO with dpkg-deb: its fields (section, the libraries found
# for Depends) and the files it installs.
#   check_package.sh PACKAGE.deb
#   check_package.sh --build BUILD_DIR     packages the built tree first (CPack), in a
#                                          scratch folder
set -euo pipefail
if [ "${1:-}" = "--build" ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  cpack --config "$2/CPackConfig.cmake" -B "$scratch" >/dev/null
  package=$(ls "$scratch"/tavo_*.deb)
else
  package=$1
fi
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

info=$(dpkg-deb -I "$package")
field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = tavo ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = science ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
# dpkg-shlibdeps found the libraries; the rest is what no library names.
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libxlsxwriter \
  libstdc++6 libc6 qt6-qpa-plugins fonts-liberation2; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

files=$(dpkg-deb -c "$package" | awk '{print $6}')
for file in ./usr/bin/tavo ./usr/bin/tavo-run ./usr/share/applications/tavo.desktop \
  ./usr/share/mime/packages/tavo.xml ./usr/share/tavo/translations/qt_dialogs_vi.qm \
  ./usr/share/icons/hicolor/48x48/apps/tavo.png \
  ./usr/share/icons/hicolor/scalable/apps/tavo.svg \
  ./usr/share/icons/hicolor/48x48/mimetypes/application-x-tavo-diagram.png \
  ./usr/share/tavo/examples/sir.vec ./usr/share/man/man1/tavo-run.1.gz; do
  grep -qxF "$file" <<<"$files" || fail "the package lacks $file"
done
# Nothing of the build itself (tests, benchmarks, static libraries, headers) goes in.
if grep -vE '^\./usr/(bin/(tavo|tavo-run)|share/(applications|mime|icons|tavo|man)(/.*)?|bin|share)?/?$' <<<"$files"; then
  fail "the package holds files outside the installed layout (above)"
fi

if [ "$failures" -gt 0 ]; then
  echo "$info" >&2
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "$package checked"
