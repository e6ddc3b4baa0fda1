#!/usr/bin/env bash
# Creates a fresh year database <base>/ARQ<year>/VORN<year>.FDB through the
# embedded Firebird engine, loads db/schema/*.sql and db/demo/*.sql (in file
# name order, one isql session) and writes <ini-folder>/VORN.INI. With the demo
# data it also writes <ini-folder>/KALDEPARAM.ini with the demo municipality's
# court code, unless that folder already has one (the user's choices stay).
#
#   create_year_db.sh [--no-demo] <base-folder> <year> [<ini-folder>]
#
# Environment: KALDE_DB_USER (default QTRVORN8) is the user written into the
# database header; embedded mode checks no password. KALDE_ISQL overrides the
# isql binary (default isql-fb).
set -euo pipefail

prog=$(basename "$0")
unset CDPATH  # a set CDPATH makes cd print the folder

die() {
    printf '%s: %s\n' "$prog" "$*" >&2
    exit 1
}

usage() {
    printf 'usage: %s [--no-demo] <base-folder> <year> [<ini-folder>]\n' "$prog" >&2
    exit 2
}

# SQL string literal: quotes doubled.
sql_quote() {
    printf "'%s'" "${1//\'/\'\'}"
}

demo=1
if [[ ${1-} == --no-demo ]]; then
    demo=0
    shift
fi
[[ $# -eq 2 || $# -eq 3 ]] || usage
[[ -n $1 ]] || usage

base_arg=$1
year=$2
ini_arg=${3:-$1}
[[ $year =~ ^[0-9]{4}$ ]] || die "year must have four digits: '$year'"

db_user=${KALDE_DB_USER:-QTRVORN8}
[[ -n $db_user ]] || die "KALDE_DB_USER is empty"
isql=${KALDE_ISQL:-isql-fb}
command -v "$isql" >/dev/null 2>&1 || die "'$isql' not found (package firebird3.0-utils)"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd -P)
schema_dir=$here/schema
demo_dir=$here/demo

shopt -s nullglob
scripts=("$schema_dir"/*.sql)
((${#scripts[@]} > 0)) || die "no scripts in $schema_dir"
if ((demo)); then
    scripts+=("$demo_dir"/*.sql)
fi
shopt -u nullglob

start=$(date +%s.%N)

mkdir -p -- "$base_arg/ARQ$year" || die "cannot create $base_arg/ARQ$year"
base_abs=$(cd -- "$base_arg" && pwd)
db_file=$base_abs/ARQ$year/VORN$year.FDB
rm -f -- "$db_file" || die "cannot remove the old $db_file"

work=$(mktemp -d "${TMPDIR:-/tmp}/create_year_db.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

# One session: every script is read with INPUT, so an error names the file
# and line it came from. Each script is one transaction (AUTODDL off halves
# the time), so a script cannot fill a table it creates itself.
driver=$work/create.sql
{
    printf 'SET SQL DIALECT 3;\nSET NAMES UTF8;\nSET BAIL ON;\n'
    printf 'CREATE DATABASE %s USER %s PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252;\n' \
        "$(sql_quote "$db_file")" "$(sql_quote "$db_user")"
    printf 'SET AUTODDL OFF;\n'
    for f in "${scripts[@]}"; do
        printf 'INPUT %s;\nCOMMIT;\n' "$(sql_quote "$f")"
    done
} >"$driver"

log=$work/isql.log
status=0
"$isql" -q -b -ch UTF8 -i "$driver" >"$log" 2>&1 || status=$?
if ((status != 0)) || grep -Eq 'Statement failed|SQLSTATE|^Use CONNECT or CREATE DATABASE' "$log"; then
    cat "$log" >&2
    rm -f -- "$db_file"
    die "creating $db_file failed (isql status $status)"
fi
[[ -s $db_file ]] || die "isql reported no error but $db_file was not created"

# VORN.INI with CR LF line ends, written beside and renamed into place.
mkdir -p -- "$ini_arg" || die "cannot create $ini_arg"
ini_abs=$(cd -- "$ini_arg" && pwd)
ini=$ini_abs/VORN.INI
ini_tmp=$(mktemp "$ini_abs/.VORN.INI.XXXXXX")
{
    printf '[VORN]\r\n'
    # One key: the program reads it as `ano` and as `Ano` (keys ignore case).
    printf 'ano=%s\r\n' "$year"
    printf 'TERMINAL_SERVICES=N\r\n'
    printf 'Servidor=\r\n'
    printf 'SO_Servidor=LINUX\r\n'
    printf 'Caminho_Base_Dados=%s/\r\n' "$base_abs"
    printf 'Diretorio_Servidor=%s/\r\n' "$base_abs"
    printf 'DLL=\r\n'
} >"$ini_tmp" || { rm -f -- "$ini_tmp"; die "cannot write $ini_tmp"; }
chmod 644 -- "$ini_tmp"
mv -f -- "$ini_tmp" "$ini" || { rm -f -- "$ini_tmp"; die "cannot rename into $ini"; }

# KALDEPARAM.ini: the generation window's choices. A first run of the demo
# needs the municipality's court code; it is read from the demo entities so
# the file cannot disagree with the data.
param=$ini_abs/KALDEPARAM.ini
param_note=
if ((demo)) && [[ ! -e $param ]]; then
    code_sql=$work/code.sql
    printf 'SET HEADING OFF;\nSELECT LPAD(CAST(MIN(CODMUNTCE) AS VARCHAR(3)), 3, %s) FROM TABEMPRESA WHERE CODMUNTCE IS NOT NULL;\n' \
        "'0'" >"$code_sql"
    muni=$("$isql" -q -ch UTF8 -user "$db_user" -i "$code_sql" "$db_file" 2>&1 | tr -d '[:space:]') ||
        die "cannot read the municipality code from $db_file: $muni"
    [[ $muni =~ ^[0-9]{3}$ ]] || die "the demo data has no municipality code (TABEMPRESA.CODMUNTCE): '$muni'"
    param_tmp=$(mktemp "$ini_abs/.KALDEPARAM.ini.XXXXXX")
    {
        printf '[KALDE]\r\n'
        printf 'CAMINHO=\r\n'
        printf 'REFERENCIA=-1\r\n'
        printf 'UNIDADE=%s\r\n' "$muni"
        printf 'TIPOENVIO=0\r\n'
        printf 'RESPONSAVELENVIO=-1\r\n'
        for g in BAS ORC DCR BAL OSC LCO CRD DCD OSE OUT RPP CPF CTR PAT; do
            printf 'Check%s=1\r\n' "$g"
        done
    } >"$param_tmp" || { rm -f -- "$param_tmp"; die "cannot write $param_tmp"; }
    chmod 644 -- "$param_tmp"
    # No replacing: a file made meanwhile wins (ln fails when the name exists).
    if ln -- "$param_tmp" "$param" 2>/dev/null; then
        param_note=" and $param"
    fi
    rm -f -- "$param_tmp"
fi

if ((demo)) && [[ $year != 2023 ]]; then
    printf '%s: note: the demo data describes the exercise 2023\n' "$prog" >&2
fi

end=$(date +%s.%N)
what=schema
((demo)) && what='schema and demo data'
printf 'created %s (%s, %d scripts) and %s%s in %s s\n' \
    "$db_file" "$what" "${#scripts[@]}" "$ini" "$param_note" \
    "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }')"
