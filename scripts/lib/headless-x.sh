# Sourced by the scripts that need a headless X server of their own.
#
#   . "$ROOT/scripts/lib/headless-x.sh"
#   ombry_start_xvfb 1440x900 [more Xvfb arguments…]
#   ombry_start_xvfb 1440x900x16      (another depth than 24)
#   … DISPLAY is exported, OMBRY_XVFB_PID is the server's process …
#
# The server picks a free display number itself (-displayfd) and reports it
# once it accepts connections, so nothing scans /tmp for free numbers and two
# scripts started together never race for one. Composite is always on.

# Starts Xvfb with a screen of the given size (WxH: 24 bits deep; WxHxD:
# D bits); returns 1 (with a message on stderr) when no server was ready
# within 20 s.
ombry_start_xvfb() {
  local geometry="$1"; shift
  [[ "$geometry" =~ ^[0-9]+x[0-9]+$ ]] && geometry="${geometry}x24"
  local number_file
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "$geometry" +extension Composite -nolisten tcp -noreset "$@" \
    3>"$number_file" >/dev/null 2>&1 &
  OMBRY_XVFB_PID=$!
  local _
  for _ in $(seq 200); do
    # The number is written, with its newline, once the server is ready.
    if [ "$(wc -l <"$number_file")" -ge 1 ]; then
      export DISPLAY=":$(head -1 "$number_file")"
      rm -f "$number_file"
      return 0
    fi
    kill -0 "$OMBRY_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number_file"
  kill "$OMBRY_XVFB_PID" 2>/dev/null || true
  echo "Xvfb did not start" >&2
  return 1
}
