#!/usr/bin/env bash
# Fails when a floor includes something that stands above it; docs/architecture.md lists the floors.
set -uo pipefail
cd "$(dirname "$(realpath "$0")")/.."

features='ChangSha|Game|Result|Hall|Account|Shop|Welfare|Match|Social|SideGames'
top='App/(Launch|Script)|Platform|Tools|Tests'
status=0

# forbid FORBIDDEN ALLOWED_AMONG_THEM PATH...
forbid() {
    local forbidden=$1 allowed=$2
    shift 2
    if git grep -nE "^#include \"($forbidden)/" -- "$@" | grep -vE "#include \".*($allowed)"; then status=1; fi
}

forbid "App|Shared|LocalStorage|UI|Net|$features|$top" '^$' Engine
forbid "App|LocalStorage|UI|Net|$features|$top" '^$' Classes/Shared
forbid "App/Model|UI|Net|$features|$top" '^$' Classes/App/{Framework,Config,Util}
forbid "App/Model|UI|Net|$features|$top" '^$' Classes/LocalStorage ':!Classes/LocalStorage/Model'
forbid "UI|Net|$features|$top" '/Model/|/Rules/|/Protocol/' 'Classes/*/Model/*' 'Classes/*/Rules/*'
forbid "UI|$features|$top" '/Model/|/Protocol/' Classes/Net
forbid "$features|$top" '/Model/|/Rules/' Classes/UI
forbid "Platform|Tools|Tests" '^$' Classes
forbid "$top" '^$' Classes ':!Classes/App'

((status == 0)) || echo "These includes reach up to a higher floor." >&2
exit $status
