# bash completion for zelvo-cli: its commands, their options, --format's values, the
# date words, import's sources, and file names after --diary and --from.
_zelvo_cli() {
  local cur prev words cword
  _init_completion || return

  case $prev in
    --diary | --from)
      _filedir
      return
      ;;
    --format)
      COMPREPLY=($(compgen -W 'csv json' -- "$cur"))
      return
      ;;
    --day | --range)
      COMPREPLY=($(compgen -W 'today yesterday' -- "$cur"))
      return
      ;;
    --days | --month | --set-allowance | --set-cycle-start)
      return
      ;;
  esac
  # The second value of --range, and set's DATE.
  if ((cword > 2)) && [[ ${words[cword - 2]} == --range ]]; then
    COMPREPLY=($(compgen -W 'today yesterday' -- "$cur"))
    return
  fi

  local command='' i
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      --diary) ((i++)) ;;
      -*) ;;
      *)
        command=${words[i]}
        break
        ;;
    esac
  done

  local options
  case $command in
    '') options='--diary --help --version' ;;
    show) options='--json --range --days --month --diary --help' ;;
    add) options='--day --quiet --diary --help' ;;
    set) options='--quiet --diary --help' ;;
    export) options='--format --diary --help' ;;
    history) options='--json --diary --help' ;;
    plan) options='--set-allowance --set-cycle-start --clear --check --diary --help' ;;
    settings) options='--diary --help' ;;
    import) options='--from --dry-run --watch --diary --help' ;;
    *) options='' ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  elif [[ -z $command ]]; then
    COMPREPLY=($(compgen -W 'show add set export history import plan settings help' -- "$cur"))
  elif [[ $command == help ]] && ((i == cword - 1)); then
    COMPREPLY=($(compgen -W 'show add set export history import plan settings' -- "$cur"))
  elif [[ $command == import ]] && ((i == cword - 1)); then
    COMPREPLY=($(compgen -W 'gnome-calls linphone plasma-dialer twinkle csv all' -- "$cur"))
  elif [[ $command == settings ]] && ((i == cword - 1)); then
    COMPREPLY=($(compgen -W 'history' -- "$cur"))
  elif [[ $command == settings ]] && ((i == cword - 2)); then
    COMPREPLY=($(compgen -W 'on off' -- "$cur"))
  elif [[ $command == set ]] && ((i == cword - 1)); then
    COMPREPLY=($(compgen -W 'today yesterday' -- "$cur"))
  fi
} &&
  complete -F _zelvo_cli zelvo-cli
