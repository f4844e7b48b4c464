# bash completion for tavrim. The words come from the program itself
# (tavrim --complete), so they are always the catalogue's own names.
_tavrim()
{
    local IFS=$'\n' word words
    words=$("${COMP_WORDS[0]}" --complete "${COMP_WORDS[@]:1:COMP_CWORD}" 2>/dev/null) || return
    COMPREPLY=()
    for word in $words; do
        # Names with blanks or quotes ("nautical miles", the inch's '"')
        # are quoted for the shell; others are offered as they are.
        if [[ $word == *[[:space:]\'\"\\\$\`\!\*\?\;\&\|\<\>\(\)]* ]]; then
            COMPREPLY+=("$(printf '%q' "$word")")
        else
            COMPREPLY+=("$word")
        fi
    done
}
complete -F _tavrim tavrim
