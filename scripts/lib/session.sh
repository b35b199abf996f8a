# Sourced by scripts/test and scripts/demo: a scratch profile (HOME, XDG_*), an X server
# and a PulseAudio server with a null sink, a null source and a 440 Hz sine source (a
# microphone with a known signal, for the audio tests), all stopped by stop_session.

start_session() {
    NORVALE_SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/norvale-session.XXXXXX")
    export HOME=$NORVALE_SCRATCH/home
    export XDG_RUNTIME_DIR=$NORVALE_SCRATCH/runtime
    export XDG_DATA_HOME=$HOME/.local/share
    export XDG_CONFIG_HOME=$HOME/.config
    export XDG_CACHE_HOME=$HOME/.cache
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    start_x
    start_pulse
}

start_x() {
    local fdfile=$NORVALE_SCRATCH/display
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$fdfile" \
        >"$NORVALE_SCRATCH/xvfb.log" 2>&1 &
    NORVALE_XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$fdfile" ] && break
        sleep 0.1
    done
    [ -s "$fdfile" ] || { echo "session: Xvfb did not start" >&2; cat "$NORVALE_SCRATCH/xvfb.log" >&2; return 1; }
    export DISPLAY=:$(head -n1 "$fdfile")
}

start_pulse() {
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        -L module-native-protocol-unix \
        -L 'module-null-sink sink_name=nullsink norewinds=1' \
        -L 'module-null-source source_name=nullsrc' \
        -L 'module-sine-source source_name=sinesrc rate=8000 frequency=440' \
        >"$NORVALE_SCRATCH/pulse.log" 2>&1 &
    NORVALE_PULSE_PID=$!
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && return 0
        sleep 0.1
    done
    echo "session: PulseAudio did not start" >&2
    cat "$NORVALE_SCRATCH/pulse.log" >&2
    return 1
}

stop_session() {
    [ -n "${NORVALE_PULSE_PID:-}" ] && kill "$NORVALE_PULSE_PID" 2>/dev/null
    [ -n "${NORVALE_XVFB_PID:-}" ] && kill "$NORVALE_XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    [ -n "${NORVALE_SCRATCH:-}" ] && rm -rf "$NORVALE_SCRATCH"
    return 0
}
