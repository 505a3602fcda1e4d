# bash completion for kenmo-tool: its commands, then each command's options and file arguments.
_kenmo_tool() {
  local cur prev
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD-1]}
  local commands="append card check convert details edit export import info links message objects query rename render save settings type"

  if [ "$COMP_CWORD" -eq 1 ]; then
    COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
    return
  fi

  local options
  case ${COMP_WORDS[1]} in
    append)   options="-o" ;;
    card)     options="-o --size --zoom --spots" ;;
    check)    options="--trace" ;;
    convert)  options="--text" ;;
    edit)     options="-o --query --add --remove --set-description --set-background --type --clear-background --set-foreground --clear-foreground --delete" ;;
    export)   options="-o --layout --names --all-names --description --background --no-attribute-names --query --print --page" ;;
    import)   options="-o" ;;
    links)    options="--to" ;;
    query)    options="--no-case --blackboard --card --undo --saved" ;;
    rename)   options="-o --name --value --pair --update-foregrounds --no-merge" ;;
    render)   options="-o --type --max-bits --dither --size --ops" ;;
    *)        options="" ;;
  esac

  case $prev in
    --layout) COMPREPLY=($(compgen -W "C F T P" -- "$cur")); return ;;
    --page) COMPREPLY=($(compgen -W "a4 letter" -- "$cur")); return ;;
    --max-bits) COMPREPLY=($(compgen -W "1 4 8 24" -- "$cur")); return ;;
    --size|--zoom|--names|--query|--blackboard|--card|--undo|--type|--dither|--to|--saved|--add|--remove|--set-description|--set-foreground|--name|--value|--pair) return ;;
  esac

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
  else
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -- "$cur"))
  fi
}
complete -F _kenmo_tool kenmo-tool
