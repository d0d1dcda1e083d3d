#!/usr/bin/env bash
# Cross-compiles the host's Win32 layer, its resources and a small driver into a Windows program, then
# checks what the program carries: GUI subsystem, the Win32 calls the layer makes, the version block,
# the manifest and the icon. Usage: check_win32_build.sh <source root> <output folder>
set -euo pipefail
root="$1"
out="$2"
cxx=x86_64-w64-mingw32-g++-posix
windres=x86_64-w64-mingw32-windres
objdump=x86_64-w64-mingw32-objdump
objcopy=x86_64-w64-mingw32-objcopy
mkdir -p "$out"
exe="$out/zeb_win32_check.exe"
rm -f "$exe"

"$windres" -I "$root/src/host/win" -O coff "$root/src/host/win/zeb.rc" -o "$out/zeb_resources.o"
"$cxx" -std=c++20 -Wall -Wextra -Werror -municode -mwindows -I "$root/src" \
  "$root"/src/host/win/*.cpp "$root/src/host/host_arguments.cpp" "$root/src/host/window_placement.cpp" \
  "$root/tests/win/host_driver.cpp" "$out/zeb_resources.o" -o "$exe" \
  -ldwmapi -lole32 -lshell32 -luser32 -lgdi32 -ladvapi32

failures=0
expect() {  # expect <what> <command...>: the command must succeed
  local what="$1"
  shift
  if "$@" >/dev/null; then echo "ok: $what"; else echo "MISSING: $what"; failures=$((failures + 1)); fi
}

headers="$("$objdump" -p "$exe")"
expect "Windows GUI subsystem" grep -q 'Subsystem.*Windows GUI' <<<"$headers"
for call in AttachConsole AllocConsole IsDebuggerPresent CoInitializeEx CoUninitialize CommandLineToArgvW \
  FindWindowW SetForegroundWindow CreateWindowExW MonitorFromPoint RegGetValueW DwmSetWindowAttribute \
  GetMessageW DispatchMessageW PostQuitMessage SetWindowPos; do
  expect "imports $call" grep -qw "$call" <<<"$headers"
done

"$objcopy" -O binary --only-section=.rsrc "$exe" "$out/resources.bin"
wide="$(strings -el "$out/resources.bin")"
narrow="$(strings "$out/resources.bin")"
for text in "TAVRION Engine" "2.2.0+111" "zeb.exe" "InternalName" "CompanyName" "LegalCopyright"; do
  expect "version text $text" grep -qF "$text" <<<"$wide"
done
expect "manifest asks for PerMonitorV2" grep -qF ">PerMonitorV2<" <<<"$narrow"
expect "manifest asks for asInvoker" grep -qF 'level="asInvoker" uiAccess="false"' <<<"$narrow"
expect "icon image is a PNG" grep -qF "IHDR" <<<"$narrow"
# Resource types: 0x0e icon group, 0x18 manifest, 0x10 version block; 0x65 is 101.
resource_table="$("$objdump" -x "$exe" | sed -n '/The .rsrc Resource Directory/,/Resources start/p')"
has_resource() { grep -A2 "Entry: ID: $1," <<<"$resource_table" | grep -q "Entry: ID: $2,"; }
expect "icon group 101" has_resource 0x00000e 0x000065
expect "manifest resource 1" has_resource 0x000018 0x000001
expect "version block 1" has_resource 0x000010 0x000001

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "Win32 host layer built: $exe"
