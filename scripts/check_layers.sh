#!/usr/bin/env bash
# Checks the include lines against the declared layering: each part of the engine layer includes only itself and
# the parts below it, the engine layer never includes the game, the game never includes its front ends, and each
# third-party library is included only by the part that wraps it. Prints every offending line; exits 1 on any.
set -euo pipefail
cd "$(dirname "$0")/.."

# Engine parts (folders of src/host) and the parts each may include.
declare -A below=(
  [base]=""
  [store]="base"
  [services]="store base"
  [core]="services store base"
  [view]="core services store base"
  [physics/world]="base"
  [navigation/mesh]="base"
  [physics]="physics/world core services store base"
  [navigation]="navigation/mesh core services store base"
  [ui]="view core services store base"
  [input]="ui view core services store base"
  [replay]="input ui view core services store base"
)
game='(years|combat|crowds|movement|match|hud|economy|arena)'
# Third-party headers and the one folder that may include each.
declare -A owner_of=(
  ['^(bt|LinearMath/|BulletCollision/|BulletDynamics/)']=src/host/physics/world
  ['^(Detour|Recast)']=src/host/navigation/mesh
  ['^sqlite3']=src/host/store
  ['^(SDL|GL/|GLES|KHR/)']=src/app
)
problems=0
report() {
  echo "$1: $2"
  problems=$((problems + 1))
}

while read -r file; do report "$file" "not in a declared part of the engine layer"; done < <(find src/host -maxdepth 1 -type f)

while IFS=: read -r file line header; do
  folder=${file%/*}
  folder=${folder#src/}
  where="$file:$line"
  if [[ $folder == host/* ]]; then
    part=${folder#host/}
    if [[ -z ${below[$part]+set} ]]; then
      report "$where" "src/$folder is not a declared part of the engine layer"
    elif [[ $header == host/* ]]; then
      target=${header#host/}
      target=${target%/*}
      allowed=" $part ${below[$part]} "
      [[ $allowed == *" $target "* ]] || report "$where" "\"$header\" is above $part (allowed: ${below[$part]:-nothing})"
    elif [[ $header =~ ^($game|content|app|sim)/ ]]; then
      report "$where" "the engine layer includes \"$header\""
    fi
  elif [[ $folder =~ ^$game$ && $header =~ ^(app|sim|content)/ ]]; then
    report "$where" "game code includes \"$header\""
  elif [[ $folder == content && $header =~ ^(app|sim)/ ]]; then
    report "$where" "the scene builders include \"$header\""
  elif [[ $folder == common && $header =~ ^(host|app|sim|content|$game)/ ]]; then
    report "$where" "shared value types include \"$header\""
  fi
  for pattern in "${!owner_of[@]}"; do
    owner=${owner_of[$pattern]}
    if [[ $header =~ $pattern && $file != "$owner"/* ]]; then
      report "$where" "\"$header\" belongs inside $owner only"
    fi
  done
done < <(find src \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 grep -Hn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' |
  sed -E 's/^([^:]*:[0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1:\2/')

if ((problems > 0)); then
  echo "check_layers: $problems include line(s) against the declared order"
  exit 1
fi
echo "check_layers: the include lines follow the declared order"
