# Sourced by the scripts that run the tests: starts what they need unless
# already there (a private PulseAudio server with a null sink and source, an
# X server for the smoke tests) and stops it again when the script ends.

test_services_cleanup=()
trap 'for c in "${test_services_cleanup[@]}"; do eval "$c" || true; done' EXIT

# Sound: a private PulseAudio with null devices, so the real player is heard
# on the sink's monitor.
if ! pactl info >/dev/null 2>&1; then
  export XDG_RUNTIME_DIR="$(mktemp -d /tmp/pw-runtime.XXXXXX)"
  chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio -n --daemonize=yes --exit-idle-time=-1 --disallow-exit \
    --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=spk norewinds=1" \
    --load="module-null-source source_name=mic" >/dev/null 2>&1 || true
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  test_services_cleanup+=("pulseaudio --kill")
  pactl set-default-sink spk >/dev/null 2>&1 || true
fi
# An input that carries whatever is played, so the recorder's tests can
# record what they play.
pactl list short sources 2>/dev/null | grep -q '\bloop\b' \
  || pactl load-module module-remap-source master=spk.monitor source_name=loop >/dev/null 2>&1 || true
export PW_REQUIRE_AUDIO=1

# Display: a virtual X server for the tests that need a real window.
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  # Xvfb picks a free display number and writes it to the file descriptor.
  displayfile="$(mktemp)"
  Xvfb -displayfd 7 -screen 0 1280x1024x24 -nolisten tcp 7>"$displayfile" >/dev/null 2>&1 &
  test_services_cleanup+=("kill $!" "rm -f $displayfile")
  for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$displayfile")"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
export PW_REQUIRE_DISPLAY=1
