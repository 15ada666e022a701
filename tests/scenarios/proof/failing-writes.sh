# The Nth write of a first run fails, alone or with all after it. The game plays on, past its no-space popup, or refuses
# to start in one line. Whatever it stored is whole, and the next run works.
source "$(dirname "$scenario")/faults.bash"
start_brisk_server

served=$(find "$bin/../served" -name level6 -printf %h)

# Drafts that were left behind, JSON that does not parse, and bundles that differ from the server's.
expect_whole_files() {
    expect "the broken files of $device" "" "$(sqlite3 :memory: "
        SELECT name FROM fsdir('$device') WHERE name GLOB '*.new'
            OR name GLOB '*.json' AND NOT json_valid(CAST(data AS TEXT))
            OR name GLOB '*/bundles/*' AND data IS NOT readfile(replace(name, '$device/bundles', '$served'))")"
}

# first_run FAULT N
first_run() {
    device=$1-$2
    AUTOPLAY_WRITE_FAULT="$1 $2" quietly play <<<win
    reached=$(grep -c '^Fault at write' console.txt || true)
    local stored='^(|1|2)/(|0|50)$'
    if ((status == 1)) && [[ $(grep -v '^Fault at write' console.txt) =~ ^autoplay:\ $device:\ cannot\ write\ to\ the\ data\ folder:\ No\ space\ left\ on\ device$ ]]; then
        refusals=$((refusals + 1))
    else
        expect_status "the first run of $device" 0
        [[ $1 == full ]] || stored='^2/50$'
        [[ $(level)/$(coins) =~ $stored ]] || fail "$device has stored $(progress)"
    fi
    expect_whole_files

    # No start reads a log.
    if [[ $1 == full ]] || ! grep -qE '^Fault at write.*/log[0-9]*\.txt$' console.txt; then second_run; fi
    rm -r "$device"
    runs=$((runs + 1))
}

second_run() {
    local saved_level
    saved_level=$(level 2>/dev/null || true)
    quietly play <<<"wait online"
    expect_status "the second run of $device" 0
    # The server may bring back a win that the disk refused.
    (($(level) >= ${saved_level:-1})) || fail "$device fell from level $saved_level to $(level)"
    expect "what $device has set aside" "" "$(find "$device" -name '*.damaged-*')"
}

runs=0 refusals=0
first_run full 1
strides 120
for ((write = first, reached = 1; reached; write += stride)); do
    ((runs % 8)) || first_run full $write
    first_run fail $write
done
echo "$runs first runs, up to write $((write - stride)); $refusals refused to start"
