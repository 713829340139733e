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
    # A build made before the presets last changed takes their new settings.
    [[ build/$preset/build.ninja -nt CMakePresets.json ]] || cmake --preset "$preset"
    ninja -C "build/$preset" "$@"
}

# The tests that run the threads beside the frame thread: the socket's, the mixer's and a song's decoding ahead of it,
# voice capture and playback, the messaging stand-in's on both sides, the tables' read ahead at start-up, the first
# start's copy of the package, the files written in the background and the sandbox's key derivations aside; ./test
# --threads runs them under ThreadSanitizer.
threads_tests() {
    local tests=(
        'Network\.' 'Stream\.' 'MixerTest\.' 'AudioSourceTest\.' 'AudioManagerTest\.'
        'Sound\.(TheSongsPlace|ASongsSpectrum).*' 'MessagingTest\.'
        'MessagingWrapper\.' 'VoiceChatTest\.' 'VoiceWrapper\.' 'ConfigManagerTest\.' 'Updating\.'
        'FileWriterTest\.' 'Storage\.Preferences' 'SandboxLogin\.'
        'Journey\.(Connection.*|RecoveryFromAKilledServer|Chat|SimulatedPlayersTalk|VoiceMessage|PartyRoom|MessagingLoginsAreThePlayersOwn)$'
        'Journey\.Dance(Vos|Bubble|Audition|Track|Together)$' 'Journey\.Monkey'
    )
    local IFS='|'
    echo "${tests[*]}"
}

# The benchmarks' program; a test of the runner puts another in its place.
benchmarks_program=build/release/bin/benchmarks

# Runs the benchmarks that the filter FILTER picks, appending their figures to FIGURES as each finishes. A benchmark
# that stops the process (a crash, an abort) is named in STOPPED with how it ended, and the run goes on with the ones
# after it. Fails when any benchmark fails or stops.
run_benchmarks_past_stops() {
    local filter=$1 figures=$2 stopped=$3 listing left=() finished status=0 code index
    if ! listing=$("$benchmarks_program" --benchmark_list_tests --benchmark_filter="$filter"); then
        printf '%s\tcould not be listed\n' "$filter" >>"$stopped"
        return 1
    fi
    [[ -z $listing ]] || mapfile -t left <<<"$listing"
    finished=$(mktemp)
    while ((${#left[@]} > 0)); do
        : >"$finished"
        code=0
        GLIMMERLY_FIGURES=$figures GLIMMERLY_FINISHED=$finished "$benchmarks_program" --benchmark_filter="$filter" ||
            code=$?
        ((code == 0)) || status=1
        # The first benchmark that did not finish is the one that stopped the process.
        for ((index = 0; index < ${#left[@]}; ++index)); do
            grep -qxF -- "${left[index]}" "$finished" || break
        done
        ((index < ${#left[@]})) || break
        if ((code > 128)); then
            printf '%s\tstopped by signal %d (SIG%s)\n' "${left[index]}" $((code - 128)) "$(kill -l "$code")" \
                >>"$stopped"
        else
            printf '%s\tstopped with exit status %d\n' "${left[index]}" "$code" >>"$stopped"
        fi
        status=1
        left=("${left[@]:index+1}")
        # The rest, by their whole names with their regular expressions' characters escaped.
        filter="^($(printf '%s\n' "${left[@]}" | sed 's/[].*^$(){}?+|\\[]/\\&/g' | paste -sd '|'))\$"
    done
    rm -f "$finished"
    return "$status"
}

# Runs every benchmark and prints each figure beside its budget, as "name  measured / budget  verdict". Each dance mode
# runs in a process of its own, so that its resident memory is that of one round and not of four rounds' caches. A
# benchmark that crashes loses its own figures only, and is named under the table. Fails when a figure misses its
# budget or a benchmark stops.
run_all_benchmarks() {
    local figures stopped table status=0 mode
    figures=$(mktemp)
    stopped=$(mktemp)
    run_benchmarks_past_stops -DanceFrame "$figures" "$stopped" || status=1
    for mode in 1 2 3 4; do
        run_benchmarks_past_stops "^DanceFrame/mode:$mode/" "$figures" "$stopped" || status=1
    done
    # A figure given twice keeps its first place and its last value.
    table=$(awk -F '\t' '!($1 in line) { name[++count] = $1 }
        { line[$1] = $2 " / " $3 "  " $4; if (length($1) > width) width = length($1) }
        END { for (i = 1; i <= count; ++i) printf "%-*s  %s\n", width, name[i], line[name[i]] }' "$figures")
    echo
    echo "Load while measuring: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
    echo "$table"
    grep -q '  MISSED$' <<<"$table" && status=1
    if [[ -s $stopped ]]; then
        echo
        echo "Benchmarks that stopped before they finished, whose figures are missing above:"
        awk -F '\t' '{ printf "  %s: %s\n", $1, $2 }' "$stopped"
        status=1
    fi
    rm -f "$figures" "$stopped"
    return "$status"
}
