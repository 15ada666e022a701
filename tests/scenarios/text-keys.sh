# Every key that the code spells out has a text. The content check does the same for the keys that content names, and
# holds the languages against each other.
root=$(dirname "$scenario")/../..

keys=$(grep -rlZ --include='*.cpp' LocalizationController.h "$root/game" |
    xargs -0 sed 's|//.*||' | grep -oE '"[A-Z]+(_[A-Z0-9]+)+"' | tr -d '"' | sort -u)
[[ $keys ]] || fail "found no keys in the code"
for key in $keys; do
    # The code may add a number, as for the forms of a plural.
    grep -qE "^$key(_1)? *=" "$root"/content/texts/*.en.ini || fail "the code uses $key, which has no text"
done
