#!/usr/bin/env python3
"""Check digits of CPF, CNPJ and IBGE municipality codes.

    check_digits.py cpf 123456789          -> 123.456.789-09
    check_digits.py cnpj 075826140001      -> 07.582.614/0001-xx
    check_digits.py ibge 231480            -> 231480d
    check_digits.py scan FILE...           -> validates every masked CPF/CNPJ found

"scan" exits with status 1 when a masked document in the files has wrong check
digits, so the demo scripts can be checked before they are committed.
"""
import re
import sys

CPF_RE = re.compile(r'(?<![\d./-])(\d{3})\.(\d{3})\.(\d{3})-(\d{2})(?![\d./-])')
CNPJ_RE = re.compile(r'(?<![\d./-])(\d{2})\.(\d{3})\.(\d{3})/(\d{4})-(\d{2})(?![\d./-])')


def _mod11(digits, weights):
    rest = sum(int(d) * w for d, w in zip(digits, weights)) % 11
    return '0' if rest < 2 else str(11 - rest)


def cpf_check(base9):
    d1 = _mod11(base9, range(10, 1, -1))
    d2 = _mod11(base9 + d1, range(11, 1, -1))
    return d1 + d2


def cnpj_check(base12):
    w1 = [5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]
    d1 = _mod11(base12, w1)
    d2 = _mod11(base12 + d1, [6] + w1)
    return d1 + d2


def ibge_check(base6):
    # weights 1,2,1,2,1,2; two-digit products add their digits
    total = 0
    for d, w in zip(base6, (1, 2, 1, 2, 1, 2)):
        p = int(d) * w
        total += p // 10 + p % 10
    return str((10 - total % 10) % 10)


def cpf_valid(text):
    digits = re.sub(r'\D', '', text)
    if len(digits) != 11 or len(set(digits)) == 1:
        return False
    return cpf_check(digits[:9]) == digits[9:]


def cnpj_valid(text):
    digits = re.sub(r'\D', '', text)
    if len(digits) != 14 or len(set(digits)) == 1:
        return False
    return cnpj_check(digits[:12]) == digits[12:]


def format_cpf(digits):
    return '%s.%s.%s-%s' % (digits[:3], digits[3:6], digits[6:9], digits[9:])


def format_cnpj(digits):
    return '%s.%s.%s/%s-%s' % (digits[:2], digits[2:5], digits[5:8], digits[8:12], digits[12:])


def scan(paths):
    bad = 0
    seen = 0
    for path in paths:
        with open(path, encoding='utf-8') as f:
            for lineno, line in enumerate(f, 1):
                for m in CPF_RE.finditer(line):
                    seen += 1
                    if not cpf_valid(m.group(0)):
                        bad += 1
                        print('%s:%d: invalid CPF %s' % (path, lineno, m.group(0)))
                for m in CNPJ_RE.finditer(line):
                    seen += 1
                    if not cnpj_valid(m.group(0)):
                        bad += 1
                        print('%s:%d: invalid CNPJ %s' % (path, lineno, m.group(0)))
    print('%d documents checked, %d invalid' % (seen, bad))
    return 1 if bad else 0


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    cmd, args = argv[1], argv[2:]
    if cmd == 'scan':
        return scan(args)
    for arg in args:
        digits = re.sub(r'\D', '', arg)
        if cmd == 'cpf' and len(digits) == 9:
            print(format_cpf(digits + cpf_check(digits)))
        elif cmd == 'cnpj' and len(digits) == 12:
            print(format_cnpj(digits + cnpj_check(digits)))
        elif cmd == 'ibge' and len(digits) == 6:
            print(digits + ibge_check(digits))
        elif cmd == 'cpf' and len(digits) == 11:
            print(arg, 'valid' if cpf_valid(digits) else 'INVALID')
        elif cmd == 'cnpj' and len(digits) == 14:
            print(arg, 'valid' if cnpj_valid(digits) else 'INVALID')
        else:
            print('cannot read %r as %s' % (arg, cmd), file=sys.stderr)
            return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
