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
  # A new database already has every change of db/upgrade in its schema.
  (cd db/upgrade && ls -1 -- *.sql 2>/dev/null) > "$demo_dir/ARQ2023/ATUALIZACOES.TXT" || true
fi
# A kept demo database gets, once each, the db/upgrade scripts newer than it
# (no one else is connected: the program is not running yet).
for script in db/upgrade/*.sql; do
  [ -f "$script" ] || continue
  name=$(basename "$script")
  grep -qxF "$name" "$demo_dir/ARQ2023/ATUALIZACOES.TXT" 2>/dev/null && continue
  echo "Atualizando a base de demonstração: $name"
  isql-fb -q -b -ch UTF8 -user QTRVORN8 -i "$script" "$demo_dir/ARQ2023/VORN2023.FDB" \
    || { echo "Falha ao aplicar $script em $demo_dir/ARQ2023/VORN2023.FDB" >&2; exit 1; }
  echo "$name" >> "$demo_dir/ARQ2023/ATUALIZACOES.TXT"
done
# The demo's payroll files are the demo municipality's (court code 187); a
# demo kept from an earlier version has them of another (057), which the
# import refuses: they are replaced.
if grep -qs '^"9[0-9][0-9]","057",' "$demo_dir"/FOLHA/01/*.CPF; then
  echo "Atualizando os arquivos de folha da demonstração: município 187."
  cp tests/data/folha_202301/*.CPF "$demo_dir/FOLHA/01/"
fi
user="${KALDE_USUARIO:-$(id -un)}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Sem tela: iniciando sob Xvfb."
  exec xvfb-run -a "$program_dir/KALDE2023" "" "$user"
fi
exec "$program_dir/KALDE2023" "" "$user"
