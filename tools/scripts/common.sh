# What ./play and ./test share. Both source this from the project's root.

# Installs the packages of packages.txt that are missing.
install_packages() {
    local package missing=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi
    while read -r package; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done < <(grep -Ev '^(#|$)' packages.txt)
    ((${#missing[@]} > 0)) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}. Install them as root (apt-get install), or install sudo." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    ninja -C "build/$preset" "$@"
}

# The tests that run the threads beside the frame thread: the socket's, the mixer's, voice capture and playback, and
# the messaging stand-in's on both sides; ./test --threads runs them under ThreadSanitizer.
threads_tests() {
    local tests=(
        'Network\.' 'Stream\.' 'MixerTest\.' 'AudioSourceTest\.' 'AudioManagerTest\.' 'MessagingTest\.'
        'MessagingWrapper\.' 'VoiceChatTest\.' 'VoiceWrapper\.'
        'Journey\.(Connection.*|RecoveryFromAKilledServer|Chat|SimulatedPlayersTalk|VoiceMessage|RoomVoice)$'
        'Journey\.Dance(Vos|Bubble|Audition|Track|Together)$' 'Journey\.Monkey'
    )
    local IFS='|'
    echo "${tests[*]}"
}

# Runs every benchmark and prints each figure beside its budget, as "name  measured / budget  verdict". Each dance mode
# runs in a process of its own, so that its resident memory is that of one round and not of four rounds' caches.
# Fails when a figure misses its budget.
run_all_benchmarks() {
    local figures status=0 mode
    figures=$(mktemp)
    GLIMMERLY_FIGURES=$figures build/release/bin/benchmarks --benchmark_filter=-DanceFrame || status=1
    for mode in 1 2 3 4; do
        GLIMMERLY_FIGURES=$figures build/release/bin/benchmarks --benchmark_filter="^DanceFrame/mode:$mode/" ||
            status=1
    done
    echo
    echo "Load while measuring: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
    awk -F '\t' '{ name[NR] = $1; line[NR] = $2 " / " $3 "  " $4; if (length($1) > width) width = length($1) }
        END { for (i = 1; i <= NR; ++i) printf "%-*s  %s\n", width, name[i], line[i] }' "$figures"
    grep -q $'\tMISSED$' "$figures" && status=1
    rm -f "$figures"
    return "$status"
}
