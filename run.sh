#!/usr/bin/env bash
# Installs what is missing, builds in Release, creates the demo year database
# with its VORN.INI beside the program, and starts the program on it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install_deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target KALDE2023
program_dir="$PWD/build/src/app"
demo_dir="$PWD/demo"
# The demo database is kept between runs; KALDE_DEMO_NOVA=1 makes a fresh one.
if [ ! -f "$demo_dir/ARQ2023/VORN2023.FDB" ] || [ ! -f "$program_dir/VORN.INI" ] || [ "${KALDE_DEMO_NOVA:-}" = "1" ]; then
  ./db/create_year_db.sh "$demo_dir" 2023 "$program_dir"
  # January's payroll files, ready for the payroll import and comparison.
  mkdir -p "$demo_dir/FOLHA/01" "$demo_dir/EXPORTA"
  cp tests/data/folha_202301/*.CPF "$demo_dir/FOLHA/01/"
  printf '[TCMCE]\r\nCAMINHOFOLHA=%s\r\nCAMINHO=%s\r\n' "$demo_dir/FOLHA/01/" "$demo_dir/EXPORTA/" \
    > "$demo_dir/ARQ2023/TCMCEPARAM.ini"
fi
user="${KALDE_USUARIO:-$(id -un)}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Sem tela: iniciando sob Xvfb."
  exec xvfb-run -a "$program_dir/KALDE2023" "" "$user"
fi
exec "$program_dir/KALDE2023" "" "$user"
